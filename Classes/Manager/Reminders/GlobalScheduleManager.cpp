/*
 * Turns timers and changes in the player's data into notices on screen. A timed event waits in
 * m_timed until its start plus duration has passed and then moves to m_due; level-ups and guide
 * steps go to m_due directly. Each check offers the due events to their callbacks in order, and
 * one that answers false stays for a later check, for instance because the screen doesn't suit it.
 * The start methods read the stored player data, so that data has to be loaded before initGame.
 */
#include "Manager/Reminders/GlobalScheduleManager.h"

#include "Manager/ActivateManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/NewItemLogManager.h"
#include "Manager/Notifications.h"
#include "Manager/SceneFlow.h"
#include "Manager/ServiceDisplay.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Manor/ManorRecords.h"
#include "Model/Mode/ArenaRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/PlayerRecord.h"
#include "Util/Saturated.h"
#include "Util/Util.h"

namespace {

constexpr float kNoticeInterval = 1.0f / 60;
constexpr float kCheckInterval = 1.0f / 30;

/// Nothing for a screen that is about to be left, which would take whatever is shown on it along.
std::optional<SceneIdentifier> stayingScreen() {
    return Director::shared().getNextScene() ? std::nullopt : SceneFlow::current().runningScreen();
}

// False keeps the event due, so gold that is ready during a battle or a change of screen is
// announced afterwards. The unused number is there because the callbacks share one signature.
bool noticeGold(int) {
    const auto screen = stayingScreen();
    if (!screen || screen == SceneIdentifier::missionBattle) return false;
    ServiceDisplay::current().showAlert(tr("STRING_MANOR_GOLD_ORE_TIPS_8"), {});
    Notifications::post(Topic::kPostNotificationGold);
    return true;
}

// With the layer already open the event counts as done, so no second one follows. An empty screen
// differs from both allowed ones, so a change of screen postpones the notice too.
bool noticeLevelUp(int) {
    if (ActivateManager::sharedInstance()->levelUpLayerOn()) return true;
    const auto screen = stayingScreen();
    if (screen != SceneIdentifier::hub && screen != SceneIdentifier::missions) return false;
    ServiceDisplay::current().levelUpOn();
    return true;
}

bool noticeRecruitCD(int) {
    Notifications::post(Topic::kPostNotificationRecruit);
    return true;
}

bool noticeCompaignCD(int) {
    Notifications::post(Topic::kPostNotificationCompaign);
    return true;
}

// Finds the earliest moment at which one of three recruits is free. Say now is 1000, the first is
// free at 1200 and the second has none left until 1100: the result so far is 1100. A third with
// one left makes it 1000; with none left until 1500 it stays 1100.
int nextFreeRecruitTime(const PlayerRecord& record) {
    const int now = Util::getCurrentTime();
    int next = now;
    if (record.getRecruitTimes1() != gameConstant(KEY_RECRUIT_1_MAX_TIMES)) {
        next = record.getRecruitTimes1() > 0
                   ? saturated::sum(record.getRecruitUseTime1(), gameConstant(KEY_RECRUIT_1_CD))
                   : saturated::sum(record.getRecruitUpdateTime1(), gameConstant(KEY_RECRUIT_1_RESET_TIME));
    }
    const auto consider = [&](int left, int refillTime) {
        if (left > 0) {
            next = now;
        } else if (next == 0 || refillTime < next) {
            next = refillTime;
        }
    };
    consider(record.getRecruitTimes2(),
             saturated::sum(record.getRecruitUpdateTime2(), gameConstant(KEY_RECRUIT_2_RESET_TIME)));
    consider(record.getRecruitTimes3(),
             saturated::sum(record.getRecruitUpdateTime3(), gameConstant(KEY_RECRUIT_3_RESET_TIME)));
    return next;
}

}  // namespace

GlobalScheduleManager* GlobalScheduleManager::sharedInstance() {
    // Never deleted, so the callbacks registered with this object stay valid until the program
    // ends.
    static auto* const instance = new GlobalScheduleManager;
    return instance;
}

// The first use of sharedInstance starts both repeating calls. The daily time begins at the
// present, so a reset that passed earlier isn't taken for a new one.
GlobalScheduleManager::GlobalScheduleManager() : m_dailyUpdateTime(Util::getCurrentTime()) {
    Scheduler::shared().schedule(this, "notices", kNoticeInterval,
                                 [](float dt) { NewItemLogManager::sharedInstance()->update(dt); });
    Scheduler::shared().schedule(this, &GlobalScheduleManager::updatePerSecond, kCheckInterval);
}

void GlobalScheduleManager::initGame() {
    startGold();
    startLevelUp();
    startRecruitCD();
    startCompaignCD();
}

void GlobalScheduleManager::clear() {
    m_timed.clear();
    m_due.clear();
}

// The value matters for a guide step only, where it is the step's number.
void GlobalScheduleManager::start(GLOBAL_EVENT_TYPE type, int value) {
    switch (type) {
    case GLOBAL_EVENT_TYPE::goldOre: return startGold();
    case GLOBAL_EVENT_TYPE::levelUp: return startLevelUp();
    case GLOBAL_EVENT_TYPE::dailyUpdate: return;
    case GLOBAL_EVENT_TYPE::recruitCoolDown: return startRecruitCD();
    case GLOBAL_EVENT_TYPE::arenaCoolDown: return startCompaignCD();
    case GLOBAL_EVENT_TYPE::guide: return startGuild(value);
    }
}

// Reaches only events still waiting for their time; one that has already become due will run all
// the same. Other types are ignored.
void GlobalScheduleManager::stop(GLOBAL_EVENT_TYPE type) {
    if (type == GLOBAL_EVENT_TYPE::goldOre || type == GLOBAL_EVENT_TYPE::arenaCoolDown) m_timed.erase(type);
}

void GlobalScheduleManager::immediate() {
    updatePerSecond();
}

bool GlobalScheduleManager::noticeGuild(int step) {
    return ServiceDisplay::current().showGuideStep(step, stayingScreen());
}

// Tries the step at once without queueing it. If it's refused, nothing is kept for later, so the
// caller has to act on the result.
bool GlobalScheduleManager::immediateStart(GLOBAL_EVENT_TYPE type, int value) {
    return type == GLOBAL_EVENT_TYPE::guide && noticeGuild(value);
}

void GlobalScheduleManager::updatePerSecond() {
    const std::int64_t now = Util::getCurrentTime();
    for (auto timed = m_timed.begin(); timed != m_timed.end();) {
        const GLOBAL_EVENT& event = timed->second;
        // Widened to 64 bits so that the sum can't overflow. The comparison is strict: start 1000
        // with duration 60 becomes due at 1061, not at 1060.
        const bool due = std::int64_t{event.start} + event.duration < now;
        // Must come before the erase below, because the event is a reference into m_timed and
        // makeDue takes its copy from there.
        if (due) makeDue(event);
        timed = due ? m_timed.erase(timed) : std::next(timed);
    }

    // A callback may add events, clear them all or check again.
    for (const auto& due : std::vector(m_due)) {
        // The copied list may still hold an event that a callback has removed, hence the count.
        // The running mark keeps a check made from inside a callback from calling that same
        // callback again.
        if (due->running || std::ranges::count(m_due, due) == 0) continue;
        due->running = true;
        const bool done = due->event.callback(due->event.value);
        due->running = false;
        if (done) {
            std::erase(m_due, due);
            // Ends the check after one finished notice. If the first event refuses and the second
            // succeeds, the third waits for the next check.
            return;
        }
    }
}

void GlobalScheduleManager::addTimed(const GLOBAL_EVENT& event) {
    m_timed.emplace(event.type, event);
}

void GlobalScheduleManager::makeDue(const GLOBAL_EVENT& event) {
    m_due.push_back(std::make_shared<DueEvent>(DueEvent{event}));
}

bool GlobalScheduleManager::isDue(GLOBAL_EVENT_TYPE type, int value) const {
    return std::ranges::any_of(m_due,
                               [=](const auto& due) { return due->event.type == type && due->event.value == value; });
}

void GlobalScheduleManager::startGold() {
    const PlayerManorBuild* manor = playerData()->getPlayerManorBuild();
    if (!manor || !manor->getIsMining()) return;
    addTimed({.type = GLOBAL_EVENT_TYPE::goldOre,
              .start = manor->getGoldStartTime(),
              .duration = manor->getNeedTime(),
              .callback = noticeGold});
}

// Advances one level for each call: with the record at 3 and the player at 5, the first call
// stores 4, the second 5, and a third does nothing. The step is stored before the notice is shown,
// so the same level isn't queued twice.
void GlobalScheduleManager::startLevelUp() {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    PlayerRecord* record = playerData()->getPlayerRecord();
    if (!player || !record || record->getLevelUpStep() >= player->getPlayerLevel()) return;
    record->setLevelUpStep(record->getLevelUpStep() + 1);
    playerData()->setPlayerRecord(record);
    makeDue({.type = GLOBAL_EVENT_TYPE::levelUp, .callback = noticeLevelUp});
}

void GlobalScheduleManager::startRecruitCD() {
    // The old entry goes first, so that the time computed from the present record takes effect.
    stopRecruitCD();
    const PlayerRecord* record = playerData()->getPlayerRecord();
    if (!record) return;
    addTimed({.type = GLOBAL_EVENT_TYPE::recruitCoolDown,
              .start = nextFreeRecruitTime(*record),
              .callback = noticeRecruitCD});
}

void GlobalScheduleManager::stopRecruitCD() {
    m_timed.erase(GLOBAL_EVENT_TYPE::recruitCoolDown);
}

void GlobalScheduleManager::startCompaignCD() {
    stop(GLOBAL_EVENT_TYPE::arenaCoolDown);
    const PlayerCompaign* arena = playerData()->getPlayerCompaign();
    const PlayerInfo* player = playerData()->getPlayerInfo();
    const VipInfo* vip = player ? masterData()->getVipInfo(player->getVipLevel()) : nullptr;
    // Once the count has reached the limit of the VIP level there is nothing to wait for, so no
    // event is added.
    if (!arena || !vip || arena->getCompaignTimes() >= vip->getCompaignTimes()) return;
    addTimed(
        {.type = GLOBAL_EVENT_TYPE::arenaCoolDown, .start = arena->getCompaignTime(), .callback = noticeCompaignCD});
}

// Moves the remembered time forward only when the reset lies after it and already in the past. The
// answer is false even then.
bool GlobalScheduleManager::dailyUpdate(int) {
    const int reset = Util::getUpdateTime();
    if (reset < Util::getCurrentTime() && reset > m_dailyUpdateTime) m_dailyUpdateTime = reset;
    return false;
}

void GlobalScheduleManager::startGuild(int step) {
    // A second post of one step would stack two overlays.
    if (isDue(GLOBAL_EVENT_TYPE::guide, step) || ServiceDisplay::current().shownGuideStep() == step) return;
    makeDue({.type = GLOBAL_EVENT_TYPE::guide, .value = step, .callback = noticeGuild});
}
