#pragma once

#include "Model/Record.h"

/// The player's running counters: level-up notices, free recruits of the three kinds and the sweep cool-down.
class PlayerRecord : public Record<PlayerRecord> {
    RECORD(PlayerRecord);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, LevelUpStep, "level_up_step");  // the last level whose notice has been scheduled
    // An update time starts a refill period, and the times are the free recruits left.
    TIME_FIELD(RecruitUpdateTime1, "recruit_update_time_1", .shifted = true);
    TIME_FIELD(RecruitUseTime1, "recruit_use_time_1", .shifted = true);
    FIELD(int, RecruitTimes1, "recruit_times_1");
    TIME_FIELD(RecruitUpdateTime2, "recruit_update_time_2", .shifted = true);
    FIELD(int, RecruitTimes2, "recruit_times_2");
    TIME_FIELD(RecruitUpdateTime3, "recruit_update_time_3", .shifted = true);
    FIELD(int, RecruitTimes3, "recruit_times_3");
    TIME_FIELD(SweepCdTime, "sweep_cd_time", .shifted = true);  // when the cool-down began

    void adjustTime() { shiftServerTimes(); }
    /// Refills each kind of free recruit of the stored record whose period is over, and stores the record again.
    static void adjustDate();

    // Read from replies only.
    using Record::create;
    WITHOUT_ROW_FACTORY(PlayerRecord);
};
