#pragma once

#include "Scene/Battle/Hud/BossMenuLayer.h"

class GuildBattleLayer;

/// One of the members who are fighting the boss: the player with their damage so far, or another by name.
class GuildBattleMember : public Node {
public:
    GuildBattleMember();

    void setInfo(bool isPlayer, const std::string& name, int damage);
    /// Adds to the damage.
    void updateInfo(int damage);
    void updateInfo(const std::string& name) { m_name->setText(name); }

private:
    Label* m_name;
    Label* m_value;
    long long m_damage = 0;
};

/// The display of the battle against a guild's boss, whose health only the server changes.
class GuildBattleMenuLayer : public BossMenuLayer {
public:
    static GuildBattleMenuLayer* createWithBattleLayer(GuildBattleLayer* layer);
    explicit GuildBattleMenuLayer(GuildBattleLayer* layer);

    void setGuildId(int guildId) { m_guildId = guildId; }
    int getGuildId() const { return m_guildId; }
    void setGuildMonsterId(int guildMonsterId) { m_guildMonsterId = guildMonsterId; }
    /// The boss's health when the battle began, as the server gave it.
    void setGuildInitBlood(int health) { m_initialHealth = health; }
    /// Once, by the scene: the heroes, the castellan's skills, the boss and the player's row.
    void updateInfo();

    void showBossBloodBar(float health, float enrageStart, float enrageDuration) override;
    void skillTouched(int slot) override;

    /// The player's heroes have dealt that much more damage.
    void addBattleCount(int damage) { m_player->updateInfo(damage); }
    /// Shows the first two.
    void setBattleMember(const std::vector<std::string>& names);

private:
    void addMembers();

    int m_guildId = 0;
    int m_guildMonsterId = 0;
    int m_initialHealth = 0;
    GuildBattleMember* m_player;
    std::array<GuildBattleMember*, 2> m_others;
};
