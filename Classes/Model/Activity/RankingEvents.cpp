/*
 * Fills the bands of a ranking event from its `rankSet`.
 */
#include "Model/Activity/RankingEvents.h"

void ActivityRankParams::initParams() {
    m_RankVector = recordsOf<ActivityRankCell>(parsedParams()["rankSet"]);
}
