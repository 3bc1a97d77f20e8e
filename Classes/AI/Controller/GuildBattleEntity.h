#pragma once

#include "AI/Controller/BossBattleEntity.h"
#include "Manager/Channels/GuildBattleListeners.h"

/// The fight against a guild's boss, whose health the server keeps for all members who fight it. It registers with the
/// battle's channel, which tells it when the server or the connection ends the battle.
class GuildBattleEntity : public BossBattleEntity, public GuildBattleEntityListener {
public:
    static GuildBattleEntity* create(int guildId, int topDungeonId, int bossId, int guildMonsterId, Map* map,
                                     HeroTeamEntity* heroes, MonsterTeamEntity* monsters);
    GuildBattleEntity(int guildId, int topDungeonId, int bossId, int guildMonsterId, Map* map, HeroTeamEntity* heroes,
                      MonsterTeamEntity* monsters);
    // The screen, by the name of this mode.
    template <class Layer>
    void setGuildBattleLayer(Layer* layer) {
        setBattleLayer(layer);
    }
    Node* getGuildBattleLayer() const { return getBattleLayer(); }

    int getGuildId() const override { return m_guildId; }
    int getTopDungeonId() const override { return m_topDungeonId; }
    int getBossId() const override { return m_bossId; }
    int getGuildMonsterId() const { return m_guildMonsterId; }
    /// The boss's health when the player entered.
    int getInitBlood() const { return m_initBlood; }
    void setInitBlood(int health) { m_initBlood = health; }

    /// Tells the screen that the server or the connection has ended the battle.
    void endBattle() override { getListener().endBattle(); }
    /// Tells the screen to leave.
    void exitBattle() override { getListener().exitBattle(); }

private:
    int m_guildId;
    int m_topDungeonId;
    int m_bossId;
    int m_guildMonsterId;
    int m_initBlood = 0;
};
