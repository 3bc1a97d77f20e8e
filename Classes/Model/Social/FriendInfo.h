#pragma once

#include "Model/Hero/PlayerHero.h"
#include "Model/Player/PlayerInfo.h"

/// Another player's summary, as their popup shows it.
class FriendInfo : public Record<FriendInfo, PlayerInfo> {
    RECORD(FriendInfo);
    FIELD(int, Rank, "rank");  // in the arena; 0 or less for none
    FIELD(int, PostId, "post");
    FIELD(int, BattlePower, "battle_power");
    VIRTUAL_PROPERTY(int, RefreshTime);  // when it was read, by the device's clock
    PROPERTY(bool, Add);                 // whether the screen offers to add them as a friend

    /// Absent for a player without a guild.
    const std::optional<std::string>& getGuildName() const { return m_guildName; }
    const std::optional<std::string>& getGuildPost() const { return m_guildPost; }
    void setGuildPost(std::string name) { m_guildPost = std::move(name); }
    const std::vector<Ref<PlayerHero>>& getHeroArray() const { return m_heroes; }

    /// Whether it is more than five minutes old.
    bool needRefresh() const;

    bool initWithJson(const JsonValue& object);

private:
    std::optional<std::string> m_guildName;
    std::optional<std::string> m_guildPost;
    std::vector<Ref<PlayerHero>> m_heroes;
};

/// One hero of another player, with the powers that the server worked out.
class SimpleHeroInfo : public Record<SimpleHeroInfo, PlayerHero> {
    RECORD(SimpleHeroInfo);

    int getBattlePower() const { return m_reportedPower; }
    /// The sum over the eight slots.
    int getEquipmentPower() const { return m_equipmentPower; }

    bool initWithJson(const JsonValue& object);

private:
    int m_reportedPower = 0;
    int m_equipmentPower = 0;
};
