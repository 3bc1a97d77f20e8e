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

void refillIfDue(const FreeRecruits& kind, int& updateTime, int& count) {
    const int now = Util::getCurrentTime();
    if (std::int64_t{now} - updateTime <= gameConstant(kind.periodConstant)) return;
    updateTime = now;
    count = kind.fullCount;
}

}  // namespace

void PlayerRecord::adjustDate() {
    DataManager* store = DataManager::sharedInstance();
    PlayerRecord* record = store->getPlayerRecord();
    if (!record) return;
    refillIfDue(kFirstKind, record->m_RecruitUpdateTime1, record->m_RecruitTimes1);
    refillIfDue(kSecondKind, record->m_RecruitUpdateTime2, record->m_RecruitTimes2);
    refillIfDue(kThirdKind, record->m_RecruitUpdateTime3, record->m_RecruitTimes3);
    store->setPlayerRecord(record);
}
