#include "Model/Mode/TeamCompaignRecords.h"

std::vector<int> PlayerTeamCompaign::getFormation(int round) const {
    switch (round) {
    case 1: return m_Formation1;
    case 2: return m_Formation2;
    case 3: return m_Formation3;
    default: return {};
    }
}
