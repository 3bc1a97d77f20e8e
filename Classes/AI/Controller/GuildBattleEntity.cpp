/*
 * Builds the guild boss battle by passing the map and both teams to the boss battle base and
 * keeping the four ids, which have getters but no setters and so stay as given here.
 */
#include "AI/Controller/GuildBattleEntity.h"

GuildBattleEntity* GuildBattleEntity::create(int guildId, int topDungeonId, int bossId, int guildMonsterId, Map* map,
                                             HeroTeamEntity* heroes, MonsterTeamEntity* monsters) {
    return make<GuildBattleEntity>(guildId, topDungeonId, bossId, guildMonsterId, map, heroes, monsters);
}

GuildBattleEntity::GuildBattleEntity(int guildId, int topDungeonId, int bossId, int guildMonsterId, Map* map,
                                     HeroTeamEntity* heroes, MonsterTeamEntity* monsters)
    : BossBattleEntity(map, heroes, monsters), m_guildId(guildId), m_topDungeonId(topDungeonId), m_bossId(bossId),
      m_guildMonsterId(guildMonsterId) {}
