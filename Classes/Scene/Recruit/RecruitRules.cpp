/*
 * Works out the recruit screen's numbers from the player's record, the game constants and the
 * master data: prices, free recruits, expiry, refunds and missing items. Apart from storing a
 * disband's reply, the functions change nothing. Times are in seconds, and `now` must be on the
 * same clock as the times in the record.
 */
#include "Scene/Recruit/RecruitRules.h"

#include "Manager/GameConstantManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Util/Saturated.h"

namespace {

// With a period of 100 and 40 seconds since the refill, 60 are left to wait. At exactly 100 the
// rest is 0 and still counts as waiting; only at 101, with -1 left, is the refill due.
FreeRecruit dailyRecruit(int usesLeft, int usesInAll, int sinceRefill, const char* periodConstant) {
    if (usesLeft > 0) return {FreeRecruit::State::ready, usesLeft, usesInAll};
    const int secondsLeft = saturated::difference(gameConstant(periodConstant), sinceRefill);
    return {secondsLeft < 0 ? FreeRecruit::State::refillDue : FreeRecruit::State::waiting, 0, usesInAll, secondsLeft};
}

/// The first kind also has a cool-down after each use.
FreeRecruit firstKindRecruit(const PlayerRecord& record, int now) {
    FreeRecruit free =
        dailyRecruit(record.getRecruitTimes1(), gameConstant(KEY_RECRUIT_1_MAX_TIMES),
                     saturated::difference(now, record.getRecruitUpdateTime1()), KEY_RECRUIT_1_RESET_TIME);
    const int coolDownLeft =
        saturated::difference(gameConstant(KEY_RECRUIT_1_CD), saturated::difference(now, record.getRecruitUseTime1()));
    // The cool-down matters only between uses. With 5 in all, 5 left are ready at once, 3 left
    // wait until the cool-down has passed, and 0 left keep the refill's wait from above.
    if (free.usesLeft > 0 && free.usesLeft != free.usesInAll && coolDownLeft >= 0) {
        free.state = FreeRecruit::State::waiting;
        free.secondsLeft = coolDownLeft;
    }
    return free;
}

}  // namespace

int recruitCost(int kind) {
    constexpr std::array kConstants = {KEY_RECRUIT_1_COST_SUMMON, KEY_RECRUIT_2_COST_SUMMON, KEY_RECRUIT_3_COST_SUMMON};
    // Kinds count from 1 and the array from 0. A kind outside 1 to 3 makes `at` throw.
    return gameConstant(kConstants.at(kind - 1));
}

FreeRecruit FreeRecruit::of(int kind, const PlayerRecord& record, int now) {
    switch (kind) {
    case 1: return firstKindRecruit(record, now);
    case 2:
        return dailyRecruit(record.getRecruitTimes2(), 1, saturated::difference(now, record.getRecruitUpdateTime2()),
                            KEY_RECRUIT_2_RESET_TIME);
    default:
        return dailyRecruit(record.getRecruitTimes3(), 1, saturated::difference(now, record.getRecruitUpdateTime3()),
                            KEY_RECRUIT_3_RESET_TIME);
    }
}

int expiryOf(const PlayerRecruit& entry) {
    // Saturated, so a huge sum stops at the limit instead of wrapping into the past.
    return saturated::sum(entry.getCreateTime(), gameConstant(KEY_RECRUIT_OVERDUE_TIME));
}

int disbandRefund(const PlayerRecruit& entry) {
    const MonsterInfo* monster = masterData()->getMonsterInfo(entry.getMonsterId());
    return monster ? playerData()->getRecruitDisbandFeedback(monster->getStar()) : 0;
}

void storeDisbandPlayerInfo(const Reply& reply) {
    // Shifted like every other reply's record, or the energy refill would read server times against the device's.
    reply.store(keys::playerInfo.withNotices());
}

std::vector<std::pair<int, int>> missingItems(const RecruitCostInfo& cost) {
    std::vector<std::pair<int, int>> missing;
    for (int slot = 1; slot <= RecruitCostInfo::kSlots; ++slot) {
        const int itemId = cost.getItemId(slot);
        const int shortfall = cost.getItemCount(slot) - ownedCount(itemId);
        // Item id 0 marks an unused slot. A price of 5 with 3 owned is listed as 2 missing, and a
        // covered price is not listed.
        if (itemId != 0 && shortfall > 0) missing.emplace_back(itemId, shortfall);
    }
    return missing;
}
