#pragma once

#include "AI/Controller/BossBattleEntity.h"

/// The fight against a guild's boss, whose health the server keeps for all members who fight it.
class GuildBattleEntity : public BossBattleEntity {
public:
    static GuildBattleEntity* create(int guildId, int topDungeonId, int bossId, int guildMonsterId, Map* map,
                                     HeroTeamEntity* heroes, MonsterTeamEntity* monsters);
    GuildBattleEntity(int guildId, int topDungeonId, int bossId, int guildMonsterId, Map* map, HeroTeamEntity* heroes,
                      MonsterTeamEntity* monsters);

    int getGuildId() const { return m_guildId; }
    int getTopDungeonId() const { return m_topDungeonId; }
    int getBossId() const { return m_bossId; }
    int getGuildMonsterId() const { return m_guildMonsterId; }
    /// The boss's health when the player entered.
    int getInitBlood() const { return m_initBlood; }
    void setInitBlood(int health) { m_initBlood = health; }
    template <class Layer>
    void setGuildBattleLayer(Layer* layer) {
        setBattleLayer(layer);
    }

    /// Tells the screen that the server or the connection has ended the battle.
    void endBattle() { getListener().endBattle(); }
    /// Tells the screen to leave.
    void exitBattle() { getListener().exitBattle(); }

private:
    int m_guildId;
    int m_topDungeonId;
    int m_bossId;
    int m_guildMonsterId;
    int m_initBlood = 0;
};
