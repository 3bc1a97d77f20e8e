/*
 * Refills the free recruits of the stored record, testing each kind on its own against one shared
 * reading of the clock. Each kind pairs the constant that holds its period with its full count.
 */
#include "Model/Player/PlayerRecord.h"

#include "Manager/DataManager.h"
#include "Manager/GameConstantManager.h"
#include "Util/Util.h"

namespace {

struct FreeRecruits {
    const char* periodConstant;
    int fullCount;
};

constexpr FreeRecruits kFirstKind{KEY_RECRUIT_1_RESET_TIME, 5};
constexpr FreeRecruits kSecondKind{KEY_RECRUIT_2_RESET_TIME, 1};
constexpr FreeRecruits kThirdKind{KEY_RECRUIT_3_RESET_TIME, 1};

/// Tested against the time at which the refill began; a refill restarts the clock at the time it happens.
void refillIfDue(const FreeRecruits& kind, int now, int& updateTime, int& count) {
    // The period must be exceeded: with 600, nothing happens at 600 seconds and the refill comes
    // at 601.
    if (std::int64_t{now} - updateTime <= gameConstant(kind.periodConstant)) return;
    updateTime = Util::getCurrentTime();
    // Set, not added: unused recruits and further missed periods do not accumulate.
    count = kind.fullCount;
}

}  // namespace

void PlayerRecord::adjustDate() {
    DataManager* store = DataManager::sharedInstance();
    PlayerRecord* record = store->getPlayerRecord();
    if (!record) return;
    const int now = Util::getCurrentTime();
    refillIfDue(kFirstKind, now, record->m_RecruitUpdateTime1, record->m_RecruitTimes1);
    refillIfDue(kSecondKind, now, record->m_RecruitUpdateTime2, record->m_RecruitTimes2);
    refillIfDue(kThirdKind, now, record->m_RecruitUpdateTime3, record->m_RecruitTimes3);
    // Reached even when no kind was due.
    store->setPlayerRecord(record);
}
