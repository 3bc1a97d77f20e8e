/*
 * Pairs each position's hero id with its health and scans them in order; a fallen hero and an
 * absent one both read 0.
 */
#include "Model/Mode/ExpeditionRecords.h"

int PlayerExpedition::getBloodOfHero(int heroId) const {
    const std::pair<int, int> team[] = {{m_Position0, m_Blood0}, {m_Position1, m_Blood1}, {m_Position2, m_Blood2},
                                        {m_Position3, m_Blood3}, {m_Position4, m_Blood4}, {m_Position5, m_Blood5}};
    for (const auto& [id, blood] : team) {
        if (id == heroId) return blood;
    }
    return 0;
}
