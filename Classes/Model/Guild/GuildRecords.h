#pragma once

#include "Model/Record.h"

/// The posts run from an ordinary member's 0 up to this one.
inline constexpr int kGuildLeaderPost = 3;

/// A guild. Its three buildings are the hall, whose level is the guild's, the shop and the fortress.
class GuildInfo : public Record<GuildInfo> {
    RECORD(GuildInfo);
    VIRTUAL_FIELD(int, GuildScore, "guild_score");
    FIELD(int, Id, "id");
    FIELD(Text, GuildName, "guild_name");
    FIELD(int, FlagId, "flag_id");  // the icon number of an item or a piece of equipment; 0 for the default flag
    FIELD(int, ApplyType, "apply_type");
    FIELD(Text, GuildAnnouncement, "guild_announcement");
    FIELD(int, GuildBuild1Level, "guild_build_1_level");
    FIELD(int, GuildBuild1Exp, "guild_build_1_exp");
    FIELD(int, GuildBuild2Level, "guild_build_2_level");
    FIELD(int, GuildBuild2Exp, "guild_build_2_exp");
    FIELD(int, GuildBuild3Level, "guild_build_3_level");
    FIELD(int, GuildBuild3Exp, "guild_build_3_exp");
    FIELD(Text, PostName0, "post_name_0");
    FIELD(Text, PostName1, "post_name_1");
    FIELD(Text, PostName2, "post_name_2");
    FIELD(Text, PostName3, "post_name_3");
    FIELD(int, CreatePlayerId, "create_player_id");
    FIELD(int, CreateTime, "create_time");
    FIELD(int, MemberCount, "member_count");

    /// The apply types.
    enum : int { joinByRequest = 0, joinAtOnce = 1 };

    /// Empty for a post that does not exist.
    std::string getPostName(int post) const;
    /// The name of the league tier that holds its score; empty when none does.
    std::string getScoreRank() const;

    void dump() const override {}

    /// Made from replies only: it has no reader and no factory for a row.
    bool initWithDictionary(const DbRow&) = delete;
    using Record::create;
    WITHOUT_ROW_FACTORY(GuildInfo);
};

/// The guild level that is its id.
class GuildBaseInfo : public Record<GuildBaseInfo> {
    RECORD(GuildBaseInfo);
    FIELD(int, Id, "id");
    FIELD(int, Exp, "exp");
    FIELD(int, SumExp, "sum_exp");  // the total at which the hall leaves this level
    FIELD(int, MemberCount, "member_count");
    FIELD(Text, Reward, "reward");
    FIELD(Text, Description, "description", .logged = false);  // a JSON array of lines
};

/// One way to invest in a guild building.
class GuildInvestInfo : public Record<GuildInvestInfo> {
    RECORD(GuildInvestInfo);
    VIRTUAL_FIELD(int, Coin, "coin", .logged = false);  // for the investor
    FIELD(int, Id, "id");
    FIELD(int, Type, "type");
    FIELD(int, Count, "count");  // the price
    FIELD(int, Exp, "exp");      // for the building
    FIELD(int, Money, "money");  // guild coins for the investor

    enum : int { costsCoins = 1, costsDiamonds = 2 };
};

/// A request to join a guild.
class GuildRequire : public Record<GuildRequire> {
    RECORD(GuildRequire);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, GuildId, "guild_id");
    FIELD(int, Status, "status");
    TIME_FIELD(CreateTime, "create_time", .logLabel = "m_lCreateTime :");
};

/// A player's membership.
class PlayerGuildInfo : public Record<PlayerGuildInfo> {
    RECORD(PlayerGuildInfo);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, GuildId, "guild_id");  // 0 outside any guild
    FIELD(int, Post, "post");
    FIELD(int, GuildMoney, "guild_money");
    FIELD(int, GuildValue, "guild_value");  // a guild dungeon battle needs some
    FIELD(int, UpdateTime, "update_time");
    FIELD(int, CdTime, "cd_time");  // when the guild dungeon's cool-down began
};

/// A member's investments in the guild's buildings.
class PlayerGuildBuild : public Record<PlayerGuildBuild> {
    RECORD(PlayerGuildBuild);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, Invest1, "invest_1");
    FIELD(int, Invest2, "invest_2");
    FIELD(int, Invest3, "invest_3");
    FIELD(int, Invest4, "invest_4");
    FIELD(int, InvestValue, "invest_value");
    FIELD(int, UpdateTime, "update_time");

    /// Above 0 once the member has invested in the building, 1 to 4; any other number counts as invested.
    int getInvest(int building) const;
};
