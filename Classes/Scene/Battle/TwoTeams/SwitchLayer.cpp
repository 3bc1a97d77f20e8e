/*
 * Prepares the match's next round before making the layer it returns.
 */
#include "Scene/Battle/TwoTeams/SwitchLayer.h"

#include "Scene/Battle/Preparation/Battles.h"

SwitchLayer* SwitchLayer::createWithRound(TeamCompaignBattleEntity* match) {
    screens::prepareNextRound(*match);
    return make<SwitchLayer>();
}
