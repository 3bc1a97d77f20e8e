#pragma once

#include "Prelude.h"

/// The screen of a guild boss battle.
class GuildBattleListener {
public:
    /// The player's team has dealt that much more damage.
    virtual void addBattleCount(int damage) = 0;
    /// The other members who are fighting now.
    virtual void setBattleMember(const std::vector<std::string>& names) = 0;

protected:
    ~GuildBattleListener() = default;
};

/// The controller of a guild boss battle, as the battle's channel sees it.
class GuildBattleEntityListener {
public:
    /// What the channel's requests name.
    virtual int getGuildId() const = 0;
    virtual int getTopDungeonId() const = 0;
    virtual int getBossId() const = 0;
    /// The server or the connection has ended the battle.
    virtual void endBattle() = 0;
    /// Leaves the battle's screen.
    virtual void exitBattle() = 0;

protected:
    ~GuildBattleEntityListener() = default;
};

/// The guild's boss, whose health the server keeps.
class GuildBossListener {
public:
    /// The server has told the boss's health.
    virtual void onSocketAttackCallBack(int health) = 0;

protected:
    ~GuildBossListener() = default;
};
