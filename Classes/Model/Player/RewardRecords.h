#pragma once

#include "Model/Shared/Rewards.h"

/// The items of one sign-in reward.
class SignUpInfo : public Record<SignUpInfo, FiveItemReward> {
    RECORD(SignUpInfo);

    // Read from the master database only.
    using Record::create;
    WITHOUT_JSON_FACTORY(SignUpInfo);
};

/// The items that can be claimed on reaching the level that is its id.
class LevelRewardInfo : public Record<LevelRewardInfo, FiveItemReward> {
    RECORD(LevelRewardInfo);
};

/// What the level-up notice shows on reaching the level that is its id.
class LevelUpRewardInfo : public Record<LevelUpRewardInfo, FiveItemReward> {
    RECORD(LevelUpRewardInfo);
    FIELD(Text, Description, "description");
};

/// A sign-in reward that the player has earned.
class PlayerSignReward : public Record<PlayerSignReward> {
    RECORD(PlayerSignReward);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, RewardId, "reward_id");
    FIELD(int, Signed, "signed");  // 0 waiting, 1 claimed
    FIELD(int, LastSignDate, "last_sign_date");

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerSignReward);
};

/// A level reward that the player has earned.
class PlayerLevelReward : public Record<PlayerLevelReward> {
    RECORD(PlayerLevelReward);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, LevelId, "level_id");
    FIELD(int, Signed, "signed");  // 0 waiting, 1 claimed
    FIELD(int, LastSignDate, "last_sign_date");

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerLevelReward);
};

/// One day of the seven-day sign-in. A status of 1 means that the reward has been claimed.
class SevenDayRecord : public Record<SevenDayRecord> {
    RECORD(SevenDayRecord);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, SignDay, "sign_day");
    FIELD(int, Status, "status");
    FIELD(int, VipStatus, "vip_status");
    FIELD(int, UpdateTime, "update_time");

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(SevenDayRecord);
};

/// Present once the player has rated the game.
class PlayerJudge : public Record<PlayerJudge> {
    RECORD(PlayerJudge);
    FIELD(int, PlayerId, "player_id");
    FIELD(int, Status, "status");

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerJudge);
};
