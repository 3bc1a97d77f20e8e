/*
 * Builds a battle on the common base with a null fourth argument and with health and skills,
 * deaths and buffs all switched off.
 */
#include "AI/Controller/StatisticsBattleEntity.h"

StatisticsBattleEntity* StatisticsBattleEntity::create(Map* map, HeroTeamEntity* heroes, MonsterTeamEntity* monsters) {
    return make<StatisticsBattleEntity>(map, heroes, monsters);
}

StatisticsBattleEntity::StatisticsBattleEntity(Map* map, HeroTeamEntity* heroes, MonsterTeamEntity* monsters)
    : BaseBattleEntity(map, heroes, monsters, nullptr, {.healthAndSkills = false, .deaths = false, .buffs = false}) {}
