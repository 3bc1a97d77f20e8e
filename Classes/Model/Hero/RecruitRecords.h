#pragma once

#include "Model/Record.h"

/// One recruit level.
class RecruitInfo : public Record<RecruitInfo> {
    RECORD(RecruitInfo);
    FIELD(int, Id, "id");
    FIELD(int, Level, "level");
    FIELD(int, Exp, "exp");
    LIST_FIELD(std::vector<int>, StarInfo, "star_info", .logged = false);  // one number, then three ranges
};

/// What recruiting a hero costs, by monster id.
class RecruitCostInfo : public Record<RecruitCostInfo> {
    RECORD(RecruitCostInfo);
    FIELD(int, Id, "id");
    FIELD(int, Coin, "coin");
    FIELD(int, ItemId1, "item_id_1");
    FIELD(int, ItemCount1, "item_count_1");
    FIELD(int, ItemId2, "item_id_2");
    FIELD(int, ItemCount2, "item_count_2");
    FIELD(int, ItemId3, "item_id_3");
    FIELD(int, ItemCount3, "item_count_3");

    static constexpr int kSlots = 3;
    /// Slots count from 1; any other number gives 0.
    int getItemId(int slot) const;
    int getItemCount(int slot) const;
};

/// A hero on offer to the player.
class PlayerRecruit : public Record<PlayerRecruit> {
    RECORD(PlayerRecruit);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, MonsterId, "monster_id");
    FIELD(Text, MonsterName, "monster_name");
    FIELD(int, ModelId, "model_id");
    FIELD(Text, EmployContent, "employ_content");
    TIME_FIELD(CreateTime, "create_time", .shifted = true);

    void adjustTime() { shiftServerTimes(); }
};
