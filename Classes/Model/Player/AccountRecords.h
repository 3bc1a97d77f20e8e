#pragma once

#include "Model/Record.h"

/// The price and the privileges of the VIP level that is its id.
class VipInfo : public Record<VipInfo> {
    RECORD(VipInfo);
    FIELD(int, Id, "id");
    FIELD(int, CostDiamond, "cost_diamond");  // the VIP experience that reaches it
    FIELD(Text, VipPack, "vip_pack");
    FIELD(int, EnergyPotionLimit, "energy_potion_limit");
    FIELD(int, TaxTokenLimit, "tax_token_limit");  // 0 for no limit
    FIELD(int, BagCapacityMax, "bag_capacity_max");
    FIELD(int, DungeonsResetTimes, "dungeons_reset_times");
    FIELD(int, SweepTime, "sweep_time");  // the cool-down, in minutes
    FIELD(int, CompaignTimes, "compaign_times");
    FIELD(int, DungeonChestTimes, "dungeon_chest_times");

    // Read from the master database only.
    using Record::create;
    WITHOUT_JSON_FACTORY(VipInfo);
};

/// One entry of the server list, whose numbers may arrive as texts.
class ServerInfo : public Record<ServerInfo> {
    RECORD(ServerInfo);
    FIELD(int, Id, kNoKey);
    FIELD(Text, Name, "name");
    FIELD(int, Status, kNoKey);
    FIELD(int, ServerState, kNoKey);  // 0 to 4; the list shows the lowest first
    FIELD(Text, Url, kNoKey);         // the base of the HTTP calls, with its port and a closing slash
    FIELD(Text, ReourceUrl, "reourceUrl");
    FIELD(Text, SocketUrl, "ip");
    FIELD(int, SocketPort, kNoKey);
    FIELD(Text, CreateDate, kNoKey);

    bool initWithJson(const JsonValue& object);

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(ServerInfo);
};

/// One account of the current login.
class UserInfo : public Record<UserInfo> {
    RECORD(UserInfo);
    FIELD(int, Id, "id");
    FIELD(int, ChannelId, "channel_id");

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(UserInfo);
};

/// A server on which a user has a player.
class UserServer : public Record<UserServer> {
    RECORD(UserServer);
    GETTER_FIELD(int, Id, "id");
    GETTER_FIELD(int, UserId, "user_id");
    GETTER_FIELD(int, ServerId, "server_id");
    GETTER_FIELD(int, UpdateTime, "update_time");

    UserServer() { m_ServerId = -1; }
    void dump() const override {}

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(UserServer);
};
