#pragma once

#include "Model/Record.h"

class SocketPlayerInfo;

/// The account of the logged-in player, or the summary of another player.
class PlayerInfo : public Record<PlayerInfo> {
    RECORD(PlayerInfo);
    FIELD(int, Id, "id");
    FIELD(int, UserId, "user_id");
    FIELD(int, PlayerModel, "player_model");
    FIELD(int, Gender, "gender");
    FIELD(int, PlayerFigure, "player_figure");  // the portrait
    FIELD(Text, PlayerName, "player_name");
    FIELD(int, ServerId, "server_id");
    FIELD(int, PlayerLevel, "player_level");
    FIELD(int, PlayerExp, "player_exp");
    FIELD(int, VipLevel, "vip_level");
    FIELD(int, VipExp, "vip_exp");
    FIELD(int, Diamond, "diamond", .overflow = Overflow::cap);
    FIELD(int, Coin, "coin", .overflow = Overflow::cap);
    FIELD(int, Summon, "summon");
    FIELD(int, Reputation, "reputation");  // the currency of the campaign shops
    FIELD(int, Energy, "energy");
    FIELD(int, EnergyMax, "energy_max");
    TIME_FIELD(EnergyUpdateTime, "energy_update_time", .shifted = true);  // start of the running period
    FIELD(int, RecruitLevel, "recruit_level");
    FIELD(int, RecruitExp, "recruit_exp");
    FIELD(int, MaxBagCapacity, "max_bag_capacity");
    FIELD(int, CastellanHeroId, "castellan_hero_id");
    FIELD(int, SignUp, "sign_up");  // the day reached of the seven-day sign-in
    FIELD(int, LastSignDate, "last_sign_date");
    FIELD(int, ChangeNameTimes, "change_name_times");
    FIELD(int, PushEnergyTwelve, "push_energy_twelve");
    FIELD(int, PushEnergySixteen, "push_energy_sixteen");
    FIELD(int, PushShop, "push_shop");
    GETTER_TIME_FIELD(LoginTime, "login_time");
    BARE_FIELD(int, CreateTime, "create_time", .overflow = Overflow::lowBits);
    BARE_FIELD(std::vector<int>, FightFormation, "fight_formation");

    // The record's virtual operations after `dump()`.
    virtual int getCreateTime() const { return m_CreateTime; }
    /// Keeps the low 32 bits.
    virtual void setCreateTime(long createTime) { m_CreateTime = static_cast<std::int32_t>(createTime); }

    PlayerInfo();
    // Read from replies and messages only.
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerInfo);
    static PlayerInfo* create(const SocketPlayerInfo& profile);
    bool initWithSocket(const SocketPlayerInfo& profile);

    /// The ids of the heroes who go into battle. Those that the store no longer has are first dropped for good.
    std::vector<int> getFightFormation();
    void setFightFormation(std::vector<int> heroIds) { m_FightFormation = std::move(heroIds); }

    /// For the logged-in player's record only.
    void adjustTime();
    /// Regenerates the energy of the stored record: a point for each whole period, up to the maximum.
    static void adjustDate();
};
