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
    GuildBattleMenuLayer(GuildBattleLayer* layer, int guildMonsterId, int initialHealth);

    void showBossBloodBar(float health, float enrageStart, float enrageDuration) override;
    void skillTouched(int slot) override;

    /// The player's heroes have dealt that much more damage.
    void addBattleCount(int damage) { m_player->updateInfo(damage); }
    /// Shows the first two.
    void setBattleMember(const std::vector<std::string>& names);

private:
    void addMembers();

    GuildBattleMember* m_player;
    std::array<GuildBattleMember*, 2> m_others;
};
