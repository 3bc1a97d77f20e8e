#pragma once

#include "Model/Shared/Rewards.h"

/// One mail.
class PlayerMessage : public Record<PlayerMessage> {
    RECORD(PlayerMessage);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(Text, PlayerName, "player_name");
    FIELD(int, FromId, "from_id");
    FIELD(Text, FromName, "from_name");
    FIELD(int, Type, "type");
    FIELD(Text, Title, "title");
    FIELD(Text, Content, "content");
    FIELD(std::vector<Goods>, Annex, "annex");
    FIELD(int, IsRead, "is_read");
    FIELD(int, IsReceived, "is_received");
    TIME_FIELD(CreateTime, "create_time", .shifted = true);

    /// Whether attached rewards wait to be collected.
    bool hasAnnex() const { return !m_Annex.empty() && m_IsReceived != 1; }
    void adjustTime() { shiftServerTimes(); }

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerMessage);
};

/// A friendship, or a request for one. The player may be either side.
class PlayerFriend : public Record<PlayerFriend> {
    RECORD(PlayerFriend);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId1, "player_id_1");
    FIELD(int, PlayerGender1, "player_gender_1", .logged = false);
    FIELD(int, PlayerLevel1, "player_level_1", .logged = false);
    FIELD(Text, PlayerName1, "player_name_1");
    FIELD(int, PlayerId2, "player_id_2");
    FIELD(int, PlayerGender2, "player_gender_2", .logged = false);
    FIELD(int, PlayerLevel2, "player_level_2", .logged = false);
    FIELD(Text, PlayerName2, "player_name_2");
    FIELD(int, State, "state");
    TIME_FIELD(LastLoginTime, "last_login_time", .shifted = true, .logged = false);

    bool isAccepted() const { return m_State == 1; }
    void adjustTime() { shiftServerTimes(); }
};

/// Today's energy gifts.
class PlayerFriendEnergy : public Record<PlayerFriendEnergy> {
    RECORD(PlayerFriendEnergy);
    FIELD(int, Id, "id");
    LIST_FIELD(std::set<int>, PlayerIdSet, "player_id_set");  // the friends who have been sent one
    FIELD(int, ReceiveTimes, "receive_times");
    TIME_FIELD(UpdateTime, "update_time");

    void dump() const override { dumpBlock(kClassName, {}); }
};

/// An energy gift that waits to be collected.
class PlayerFriendEnergyLog : public Record<PlayerFriendEnergyLog> {
    RECORD(PlayerFriendEnergyLog);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, EnergyCount, "energy_count");
    FIELD(int, FromId, "from_id");
    FIELD(Text, FromName, "from_name");
    TIME_FIELD(CreateTime, "create_time");

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerFriendEnergyLog);
};
