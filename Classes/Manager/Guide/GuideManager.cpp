/*
 * Decides from the player's stored progress, level and belongings which tutorial step is due, and
 * posts it to the global schedule. The checks read progress through isAt, add their own conditions
 * and then call resume or post; showing the step happens later, through viewGuide. A guide's
 * progress is a sub-step number that these checks compare with the points at which it may start or
 * be picked up again. Three flags in the object hold back or request single posts, and a counter
 * follows the player's attempts to enhance the castellan.
 */
#include "Manager/Guide/GuideManager.h"

#include "Manager/GameConstantManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/SceneFlow.h"
#include "Manager/ServiceDisplay.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Hero/HeroRecords.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Manor/ManorRecords.h"
#include "Model/Player/PlayerGuide.h"
#include "Model/Player/PlayerInfo.h"
#include "Web/WebApi.h"

namespace {

/// The guide whose stored value is the counter of milestones.
constexpr int kMilestoneGuide = 10;
// checkGuide12 asks for more than this, so guide 3 counts as over from sub-step 10.
constexpr int kLastSubStepOfGuide3 = 9;
constexpr int kStepAfterMission = 20100;

constexpr int kCardPieceItem = 20;
constexpr int kCardPiecesNeeded = 5;
constexpr int kSkillBookItem = 21;
constexpr int kTaxTokenItem = 69;

constexpr int kFirstDungeonLevel = 6;
constexpr int kCastellanSkillLevel = 7;
constexpr int kGoldMineLevel = 16;
constexpr int kMarketCastleLevel = 3;
constexpr int kUrgedEnhancements = 4;

/// The sub-step reached in a guide; nothing before the game has started.
std::optional<int> progress(int guide) {
    const PlayerGuide* record = playerData()->getPlayerGuide();
    if (!record || !playerData()->getPlayerInfo()) return {};
    return record->getGuideId(guide);
}

bool isAt(int guide, std::initializer_list<int> subSteps) {
    // An empty progress equals no number, so before the game has started this is false for any
    // list.
    return std::ranges::count(subSteps, progress(guide)) > 0;
}

// The constant true lets a check end in "condition && resume(n)" and so report whether it posted.
bool post(int step) {
    GlobalScheduleManager::sharedInstance()->start(GLOBAL_EVENT_TYPE::guide, step);
    return true;
}

/// Posts the sub-step that a guide has reached.
bool resume(int guide) {
    // Guide 4 at sub-step 6 posts 406.
    return post(guide * 100 + progress(guide).value_or(0));
}

/// A guide's closing words are said on its own screen or not at all.
bool resumeOnOrSkip(int guide, SceneIdentifier screen) {
    // The callers have already found the guide at its last sub-step, so the guide record exists.
    // With guide 8 at 11, the heroes screen gets step 811; on another screen the guide is moved to
    // 12, which checkGuide8 does not look for, and the false result lets checkGuide go on to the
    // next guide.
    if (SceneFlow::current().runningScreen() == screen) return resume(guide);
    playerData()->getPlayerGuide()->setGuideId(guide, progress(guide).value_or(0) + 1);
    return false;
}

}  // namespace

GuideManager* GuideManager::sharedInstance() {
    Scheduler::shared();  // made first, so that it outlives the manager, whose end takes its timer away
    static GuideManager instance;
    return &instance;
}

GuideManager::~GuideManager() {
    // The delayed check's callback holds this object's address, so it must not outlast it.
    Scheduler::shared().unscheduleAll(this);
}

// The result covers only the last five checks: a step posted by the first six does not show in it.
// The order of those five is their priority. Guides 7, 13 and 16 are not checked here and need
// calls of their own.
bool GuideManager::checkGuide() {
    checkGuide2();
    checkGuide3();
    checkGuide4();
    checkGuide6();
    checkGuide10();
    checkGuide12();
    return checkGuide5() || checkGuide8() || checkGuide9() || checkGuide11() || checkGuide15();
}

void GuideManager::checkGuideImmediate() {
    checkGuide();
    GlobalScheduleManager::sharedInstance()->immediate();
}

void GuideManager::delayCheckGuide() {
    constexpr float kDelay = 0.2f;
    Scheduler::shared().scheduleOnce(this, "delayCheckGuide", kDelay, [this](float) { checkGuide(); });
}

void GuideManager::checkGuide2() {
    // The step is written out because resume would post 200 at sub-step 0. Once guide 12 has moved
    // on, guide 2 enters at 202.
    if (isAt(2, {2}) || (isAt(2, {0}) && !isAt(12, {0}))) post(202);
}

void GuideManager::checkGuide3() {
    // The flag is set only at sub-step 0, as && stops before the exchange otherwise. Step 300 is
    // thus posted once until a reset, while 302, 304 and 306 are posted at every check.
    if (isAt(3, {2, 4, 6}) || (isAt(3, {0}) && !std::exchange(m_guide3Posted, true))) resume(3);
}

void GuideManager::checkGuide4() {
    if (isAt(4, {0, 2}) && SceneFlow::current().runningScreen() == SceneIdentifier::recruit) resume(4);
    if (isAt(4, {6}) && SceneFlow::current().runningScreen() == SceneIdentifier::heroes) resume(4);
}

bool GuideManager::checkGuide5() {
    if (isAt(5, {6})) return resumeOnOrSkip(5, SceneIdentifier::hub);
    const bool canCollect = ownedCount(kTaxTokenItem) > 0 && playerLevel() >= gameConstant(KEY_MANOR_OPEN_LEVEL);
    return isAt(5, {0, 2, 5}) && canCollect && resume(5);
}

void GuideManager::checkGuide6() {
    // The level of 16 matters only for the start; a guide under way resumes without it.
    if ((isAt(6, {0}) && playerLevel() >= kGoldMineLevel) || isAt(6, {6, 10, 12, 14})) resume(6);
}

void GuideManager::checkGuide7() {
    if (isAt(7, {0, 4})) resume(7);
}

bool GuideManager::checkGuide8() {
    if (isAt(8, {11})) return resumeOnOrSkip(8, SceneIdentifier::heroes);
    // Starting takes five card pieces; the later sub-steps 6 and 8 take a skill book instead.
    if (isAt(8, {0})) return ownedCount(kCardPieceItem) >= kCardPiecesNeeded && resume(8);
    return isAt(8, {6, 8}) && ownedCount(kSkillBookItem) > 0 && resume(8);
}

bool GuideManager::checkGuide9() {
    if (isAt(9, {5})) return resumeOnOrSkip(9, SceneIdentifier::heroes);
    if (playerLevel() < kCastellanSkillLevel) return false;
    // The level test comes first, so a player below level 7 does not use up the single post.
    if (isAt(9, {0})) return !std::exchange(m_guide9Posted, true) && resume(9);
    return isAt(9, {2}) && resume(9);
}

bool GuideManager::checkGuide11() {
    return isAt(11, {0}) && playerLevel() >= gameConstant(KEY_COMPAIGN_OPEN_LEVEL) && resume(11);
}

void GuideManager::checkGuide12() {
    // Waits until guide 4 has left its start or guide 3 is over.
    if (isAt(12, {0}) && (!isAt(4, {0}) || progress(3) > kLastSubStepOfGuide3)) resume(12);
}

void GuideManager::checkGuide13() {
    const PlayerManorBuild* manor = playerData()->getPlayerManorBuild();
    if (manor && isAt(13, {0}) && manor->getCastleLevel() >= kMarketCastleLevel) resume(13);
}

bool GuideManager::checkGuide15() {
    PreferenceManager* settings = PreferenceManager::sharedInstance();
    if (!settings->getGuideDungeonBattle()) return false;
    // Above level 6 the chance has passed, and the setting is cleared for good. Below it the
    // setting stays, so the guide can still come at level 6.
    if (playerLevel() > kFirstDungeonLevel) settings->setGuideDungeonBattle(false);
    return playerLevel() == kFirstDungeonLevel && post(1500);
}

void GuideManager::checkGuide16() {
    if (playerData()->getPlayerMountsInfos().size() == 1) post(1600);
}

void GuideManager::checkGuide2_2() {
    // The request is used up by being read, so one request gives one post.
    if (std::exchange(m_guide2_2Wanted, false)) post(kStepAfterMission);
}

void GuideManager::viewGuide(int step) {
    ServiceDisplay::current().guideViewOn(step);
}

bool GuideManager::guideBattle() const {
    return PreferenceManager::sharedInstance()->getGuideBattle();
}

void GuideManager::guideBattleEnd() {
    PreferenceManager::sharedInstance()->setGuideBattle(false);
}

void GuideManager::raiseGuideStep(int step) {
    PreferenceManager* settings = PreferenceManager::sharedInstance();
    // An equal step stops here too, which spares the server a repeated message.
    if (settings->getGuideStep() >= step) return;
    settings->setGuideStep(step);
    WebApi::updateGuide(kMilestoneGuide, step);
}

void GuideManager::guideEnhanceUpdate() {
    ServiceDisplay& display = ServiceDisplay::current();
    if (!display.shownGuideStep()) return;
    // The comparison uses the count before it is raised: four calls see 0 to 3 and go on, the
    // fifth sees 4 and ends the guide. The text key below uses the raised count, so it runs from 1
    // to 4.
    if (m_enhanceTimes++ == kUrgedEnhancements) return display.guideViewOff();

    const PlayerInfo* player = playerData()->getPlayerInfo();
    const PlayerHero* castellan = player ? playerData()->getPlayerHeroById(player->getCastellanHeroId()) : nullptr;
    if (!castellan) return;

    const int level = castellan->getOccupationLevel();
    const auto* cost = masterData()->getOccupationCostInfo(level + 1, castellan->getStar());
    const auto* growth = masterData()->getOccupationGrowInfo(castellan->getOccupationId(), castellan->getStar());
    // The hero's own level caps the occupation level. With a limit of 5 per level and a hero at
    // level 3, 14 may still rise to 15, but 15 may not. A missing master record also ends the
    // guide.
    if (cost && growth && level < growth->getLimitPerLevel() * castellan->getLevel()) {
        if (player->getCoin() >= cost->getCost()) {
            return display.setGuideViewText(tr(fmt::format("STRING_GUIDE_LABEL_7_2_{}", m_enhanceTimes)));
        }
        display.showTip(tr("STRING_ERROR_COIN_NOT_ENOUGH"));
    }
    display.guideViewOff();
}
