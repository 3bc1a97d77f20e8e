#pragma once

#include "Model/Shared/SlotShop.h"

class SocketGuildLeagueDefender;
class SocketGuildLeagueLog;
class SocketGuildLeagueStatus;

// The times in these records stay on the server's clock.

/// The fortress level that is its id.
class GuildLeagueFortress : public Record<GuildLeagueFortress> {
    RECORD(GuildLeagueFortress);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(int, Exp, "exp");
    VIRTUAL_FIELD(int, SumExp, "sum_exp");  // the total at which the fortress leaves this level
    VIRTUAL_FIELD(int, FortressHealth, "fortress_health");
    VIRTUAL_FIELD(Text, Description, "description");

    void dump() const override {}

    // Read from the master database only.
    using Record::create;
    WITHOUT_JSON_FACTORY(GuildLeagueFortress);
};

/// A reward tier, for a range of guild scores that includes both ends.
class GuildLeagueReward : public Record<GuildLeagueReward> {
    RECORD(GuildLeagueReward);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(Text, Rank, "rank");  // its name
    VIRTUAL_FIELD(int, ScoreMin, "score_min");
    VIRTUAL_FIELD(int, ScoreMax, "score_max");
    VIRTUAL_FIELD(int, LeagueValue1, "league_value_1");
    VIRTUAL_FIELD(int, LeagueCoin1, "league_coin_1");
    VIRTUAL_FIELD(int, LeagueValue2, "league_value_2");
    VIRTUAL_FIELD(int, LeagueCoin2, "league_coin_2");
    VIRTUAL_FIELD(int, LeagueValue3, "league_value_3");
    VIRTUAL_FIELD(int, LeagueCoin3, "league_coin_3");
    VIRTUAL_FIELD(int, LeagueValue4, "league_value_4");
    VIRTUAL_FIELD(int, LeagueCoin4, "league_coin_4");

    static constexpr int kColumns = 4;
    /// Columns count from 1; any other number gives 0.
    int getLeagueValue(int column) const;
    int getLeagueCoin(int column) const;

    void dump() const override {}

    // Read from the master database only.
    using Record::create;
    WITHOUT_JSON_FACTORY(GuildLeagueReward);
};

/// Goods of the league shop, whose medals are league money.
class GuildLeagueShopList : public Record<GuildLeagueShopList, MedalGoods> {
    RECORD(GuildLeagueShopList);
};

/// The days on which the guild takes part, each marked by 1.
class GuildLeagueArrange : public Record<GuildLeagueArrange> {
    RECORD(GuildLeagueArrange);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(int, ServerId, "server_id");
    VIRTUAL_FIELD(int, GuildId, "guild_id");
    VIRTUAL_FIELD(int, BattleFlag1, "battle_flag_1");  // Tuesday
    VIRTUAL_FIELD(int, BattleFlag2, "battle_flag_2");  // Thursday
    VIRTUAL_FIELD(int, BattleFlag3, "battle_flag_3");  // Saturday

    void dump() const override {}

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(GuildLeagueArrange);
};

/// The five defender posts of a guild's castle.
class GuildLeagueDefender : public Record<GuildLeagueDefender> {
    RECORD(GuildLeagueDefender);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(int, ServerId, "server_id");
    VIRTUAL_FIELD(int, GuildId, "guild_id");
    // Who stands on each post in the running battle, or 0.
    VIRTUAL_FIELD(int, Defender1, "defender_1");
    VIRTUAL_FIELD(int, Defender2, "defender_2");
    VIRTUAL_FIELD(int, Defender3, "defender_3");
    VIRTUAL_FIELD(int, Defender4, "defender_4");
    VIRTUAL_FIELD(int, Defender5, "defender_5");
    // When each was last routed.
    VIRTUAL_TIME_FIELD(Defender1Time, "defender_1_time");
    VIRTUAL_TIME_FIELD(Defender2Time, "defender_2_time");
    VIRTUAL_TIME_FIELD(Defender3Time, "defender_3_time");
    VIRTUAL_TIME_FIELD(Defender4Time, "defender_4_time");
    VIRTUAL_TIME_FIELD(Defender5Time, "defender_5_time");
    // Whom the officers have assigned to each, or 0.
    VIRTUAL_FIELD(int, Defender1Set, "defender_1_set");
    VIRTUAL_FIELD(int, Defender2Set, "defender_2_set");
    VIRTUAL_FIELD(int, Defender3Set, "defender_3_set");
    VIRTUAL_FIELD(int, Defender4Set, "defender_4_set");
    VIRTUAL_FIELD(int, Defender5Set, "defender_5_set");
    VIRTUAL_FIELD(int, UpdateTime, "update_time");

    // Read from replies and messages only.
    using Record::create;
    WITHOUT_ROW_FACTORY(GuildLeagueDefender);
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
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(int, BattleId, "battle_id");
    VIRTUAL_FIELD(int, GroupId, "group_id");
    VIRTUAL_FIELD(int, ServerId, "server_id");
    VIRTUAL_FIELD(int, GuildId, "guild_id");
    VIRTUAL_FIELD(int, FortressHealth, "fortress_health");
    VIRTUAL_FIELD(int, Resource, "resource");
    VIRTUAL_TIME_FIELD(UpdateTime, "update_time");
    VIRTUAL_FIELD(int, FortressLevel, "fortress_level");
    VIRTUAL_FIELD(Text, GuildName, "guild_name");
    VIRTUAL_FIELD(int, GuildScore, "guild_score");
    VIRTUAL_PROPERTY(int, LocalRank);  // its place in the group; 0 until the league screen has ranked it

    // Read from replies and messages only.
    using Record::create;
    WITHOUT_ROW_FACTORY(GuildLeagueStatus);
    static GuildLeagueStatus* create(const SocketGuildLeagueStatus& message);
    bool initWithSocket(const SocketGuildLeagueStatus& message);

    void dump() const override {}
};

/// One action of the war, by side 1 against side 2.
class GuildLeagueLog : public Record<GuildLeagueLog> {
    RECORD(GuildLeagueLog);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(int, BattleId, "battle_id");
    VIRTUAL_FIELD(int, ServerId1, "server_id_1");
    VIRTUAL_FIELD(int, GuildId1, "guild_id_1");
    VIRTUAL_FIELD(int, PlayerId1, "player_id_1");
    VIRTUAL_FIELD(Text, GuildName1, "guild_name_1");
    VIRTUAL_FIELD(int, PlayerModel1, "player_model_1");
    VIRTUAL_FIELD(Text, PlayerName1, "player_name_1");
    VIRTUAL_FIELD(int, ServerId2, "server_id_2");
    VIRTUAL_FIELD(int, GuildId2, "guild_id_2");
    VIRTUAL_FIELD(Text, GuildName2, "guild_name_2");
    VIRTUAL_FIELD(int, Type, "type");
    VIRTUAL_FIELD(int, Status, "status");      // the outcome
    VIRTUAL_FIELD(int, Resource, "resource");  // moved
    VIRTUAL_FIELD(int, Fortress, "fortress");  // health changed
    VIRTUAL_TIME_FIELD(CreateTime, "create_time");

    /// The types.
    enum : int { plunder = 0, destroy = 1, recover = 2 };
    /// The statuses of a plunder; any other means that it was driven off.
    enum : int { undecided = 0, won = 2 };

    // Read from replies and messages only.
    using Record::create;
    WITHOUT_ROW_FACTORY(GuildLeagueLog);
    static GuildLeagueLog* create(const SocketGuildLeagueLog& message);
    bool initWithSocket(const SocketGuildLeagueLog& message);

    void dump() const override {}
};

/// The player's action points and money in the league.
class PlayerGuildLeagueInfo : public Record<PlayerGuildLeagueInfo> {
    RECORD(PlayerGuildLeagueInfo);
    VIRTUAL_FIELD(int, Id, "id");
    VIRTUAL_FIELD(int, PlayerId, "player_id");
    VIRTUAL_FIELD(int, LeaguePower, "league_power");
    VIRTUAL_FIELD(int, LeagueMoney, "league_money");
    VIRTUAL_TIME_FIELD(UpdateTime, "update_time");

    void dump() const override {}

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerGuildLeagueInfo);
};

/// The player's offer of `GuildLeagueShopList` goods.
class PlayerGuildLeagueShop : public Record<PlayerGuildLeagueShop, SlotShop> {
    RECORD(PlayerGuildLeagueShop);
};
