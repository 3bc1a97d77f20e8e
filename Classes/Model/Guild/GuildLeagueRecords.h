#pragma once

#include "Model/Shared/SlotShop.h"

class SocketGuildLeagueDefender;
class SocketGuildLeagueLog;
class SocketGuildLeagueStatus;

// The times in these records stay on the server's clock.

/// The fortress level that is its id.
class GuildLeagueFortress : public Record<GuildLeagueFortress> {
    RECORD(GuildLeagueFortress);
    FIELD(int, Id, "id");
    FIELD(int, Exp, "exp");
    FIELD(int, SumExp, "sum_exp");  // the total at which the fortress leaves this level
    FIELD(int, FortressHealth, "fortress_health");
    FIELD(std::string, Description, "description");

    void dump() const override {}
};

/// A reward tier, for a range of guild scores that includes both ends.
class GuildLeagueReward : public Record<GuildLeagueReward> {
    RECORD(GuildLeagueReward);
    FIELD(int, Id, "id");
    FIELD(std::string, Rank, "rank");  // its name
    FIELD(int, ScoreMin, "score_min");
    FIELD(int, ScoreMax, "score_max");
    FIELD(int, LeagueValue1, "league_value_1");
    FIELD(int, LeagueCoin1, "league_coin_1");
    FIELD(int, LeagueValue2, "league_value_2");
    FIELD(int, LeagueCoin2, "league_coin_2");
    FIELD(int, LeagueValue3, "league_value_3");
    FIELD(int, LeagueCoin3, "league_coin_3");
    FIELD(int, LeagueValue4, "league_value_4");
    FIELD(int, LeagueCoin4, "league_coin_4");

    static constexpr int kColumns = 4;
    /// Columns count from 1; any other number gives 0.
    int getLeagueValue(int column) const;
    int getLeagueCoin(int column) const;

    void dump() const override {}
};

/// Goods of the league shop, whose medals are league money.
class GuildLeagueShopList : public Record<GuildLeagueShopList, MedalGoods> {
    RECORD(GuildLeagueShopList);
};

/// The days on which the guild takes part, each marked by 1.
class GuildLeagueArrange : public Record<GuildLeagueArrange> {
    RECORD(GuildLeagueArrange);
    FIELD(int, Id, "id");
    FIELD(int, ServerId, "server_id");
    FIELD(int, GuildId, "guild_id");
    FIELD(int, BattleFlag1, "battle_flag_1");  // Tuesday
    FIELD(int, BattleFlag2, "battle_flag_2");  // Thursday
    FIELD(int, BattleFlag3, "battle_flag_3");  // Saturday

    void dump() const override {}
};

/// The five defender posts of a guild's castle.
class GuildLeagueDefender : public Record<GuildLeagueDefender> {
    RECORD(GuildLeagueDefender);
    FIELD(int, Id, "id");
    FIELD(int, ServerId, "server_id");
    FIELD(int, GuildId, "guild_id");
    // Who stands on each post in the running battle, or 0.
    FIELD(int, Defender1, "defender_1");
    FIELD(int, Defender2, "defender_2");
    FIELD(int, Defender3, "defender_3");
    FIELD(int, Defender4, "defender_4");
    FIELD(int, Defender5, "defender_5");
    // When each was last routed.
    TIME_FIELD(Defender1Time, "defender_1_time");
    TIME_FIELD(Defender2Time, "defender_2_time");
    TIME_FIELD(Defender3Time, "defender_3_time");
    TIME_FIELD(Defender4Time, "defender_4_time");
    TIME_FIELD(Defender5Time, "defender_5_time");
    // Whom the officers have assigned to each, or 0.
    FIELD(int, Defender1Set, "defender_1_set");
    FIELD(int, Defender2Set, "defender_2_set");
    FIELD(int, Defender3Set, "defender_3_set");
    FIELD(int, Defender4Set, "defender_4_set");
    FIELD(int, Defender5Set, "defender_5_set");
    FIELD(int, UpdateTime, "update_time");

    using Record::create;
    static GuildLeagueDefender* create(const SocketGuildLeagueDefender& message);
    bool initWithSocket(const SocketGuildLeagueDefender& message);

    static constexpr int kPosts = 5;
    /// Posts count from 1; any other number reads 0 and sets nothing.
    int getDefender(int post) const;
    int getDefenderTime(int post) const;
    int getDefenderSet(int post) const;
    void setDefenderSet(int post, int playerId);
    /// Everyone who is assigned to a post.
    std::set<int> getDefenderSetSet() const;

    void dump() const override {}
};

/// One guild's castle in the running war. Server and guild together identify it.
class GuildLeagueStatus : public Record<GuildLeagueStatus> {
    RECORD(GuildLeagueStatus);
    FIELD(int, Id, "id");
    FIELD(int, BattleId, "battle_id");
    FIELD(int, GroupId, "group_id");
    FIELD(int, ServerId, "server_id");
    FIELD(int, GuildId, "guild_id");
    FIELD(int, FortressHealth, "fortress_health");
    FIELD(int, Resource, "resource");
    TIME_FIELD(UpdateTime, "update_time");
    FIELD(int, FortressLevel, "fortress_level");
    FIELD(std::string, GuildName, "guild_name");
    FIELD(int, GuildScore, "guild_score");
    PROPERTY(int, LocalRank);  // its place in the group; 0 until the league screen has ranked it

    using Record::create;
    static GuildLeagueStatus* create(const SocketGuildLeagueStatus& message);
    bool initWithSocket(const SocketGuildLeagueStatus& message);

    void dump() const override {}
};

/// One action of the war, by side 1 against side 2.
class GuildLeagueLog : public Record<GuildLeagueLog> {
    RECORD(GuildLeagueLog);
    FIELD(int, Id, "id");
    FIELD(int, BattleId, "battle_id");
    FIELD(int, ServerId1, "server_id_1");
    FIELD(int, GuildId1, "guild_id_1");
    FIELD(int, PlayerId1, "player_id_1");
    FIELD(std::string, GuildName1, "guild_name_1");
    FIELD(int, PlayerModel1, "player_model_1");
    FIELD(std::string, PlayerName1, "player_name_1");
    FIELD(int, ServerId2, "server_id_2");
    FIELD(int, GuildId2, "guild_id_2");
    FIELD(std::string, GuildName2, "guild_name_2");
    FIELD(int, Type, "type");
    FIELD(int, Status, "status");      // the outcome
    FIELD(int, Resource, "resource");  // moved
    FIELD(int, Fortress, "fortress");  // health changed
    TIME_FIELD(CreateTime, "create_time");

    /// The types.
    enum : int { plunder = 0, destroy = 1, recover = 2 };
    /// The statuses of a plunder; any other means that it was driven off.
    enum : int { undecided = 0, won = 2 };

    using Record::create;
    static GuildLeagueLog* create(const SocketGuildLeagueLog& message);
    bool initWithSocket(const SocketGuildLeagueLog& message);

    void dump() const override {}
};

/// The player's action points and money in the league.
class PlayerGuildLeagueInfo : public Record<PlayerGuildLeagueInfo> {
    RECORD(PlayerGuildLeagueInfo);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, LeaguePower, "league_power");
    FIELD(int, LeagueMoney, "league_money");
    TIME_FIELD(UpdateTime, "update_time");

    void dump() const override {}
};

/// The player's offer of `GuildLeagueShopList` goods.
class PlayerGuildLeagueShop : public Record<PlayerGuildLeagueShop, SlotShop> {
    RECORD(PlayerGuildLeagueShop);
};
