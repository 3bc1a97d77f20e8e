/*
 * Shows one chapter of missions at one grade as a map, with arrows, grade buttons and the star
 * chest around it. Paging, swipes and grade buttons meet in updateInfo(chapter, grade): it redraws
 * title and map when they change, then builds one stage list that feeds the mission buttons, the
 * pointer to the next mission and the star count. m_chapter, m_grade and m_stars hold what is
 * shown, and the chest dialog is filled from them. News of an opened chapter or grade is reset as
 * soon as it is read, so it is used once.
 */
#include "Scene/Mission/MissionLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Resources/ResourceManager.h"
#include "Manager/Stores.h"
#include "Model/Mode/MissionRecords.h"
#include "Scene/Mission/MissionChestLayer.h"
#include "Scene/Mission/MissionItem.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/TipsLayer.h"

using namespace missionRules;

namespace {

constexpr int kMenuPriority = -141;
/// Ahead of the menus, so that a swipe may begin on a mission.
constexpr int kSwipePriority = -142;
constexpr int kGradeTagBase = 100;
constexpr const char* kMarker = "fbxuanzeforvfx";

// The second move undoes the first, so the node does not drift however long it runs.
Action* sway(Vec2 offset) {
    return forever(sequence(moveBy(0.5f, offset), moveBy(0.5f, -offset)));
}

}  // namespace

MissionLayer::MissionLayer(OpenMission openMission) : m_openMission(std::move(openMission)) {
    setTouchPriority(kSwipePriority);
    setMenuPriority(kMenuPriority);
    addBackground();
    addBorder();
    addTopBanner(100);
    addReturnButton({this, &MissionLayer::returnMain})->setPosition(ui::visiblePoint(Anchor::topLeft) + Vec2(79, -37));
    addMap();
    addTitle();
    addGradeButtons();
    addChest();
}

void MissionLayer::addMap() {
    Sprite* frame =
        ui::sprite(background(), "image/ui/mission_map_bg.jpg", background()->getContentCenter() + Vec2(60, -64));
    m_mapPicture = frame->addCentered(Sprite::create());
    m_missions = ui::menu(frame, kMenuPriority);
    m_nextFlag = ui::sprite(frame, "mission_battle_flag.png").hidden();
    m_nextArrow = ui::sprite(frame, "mission_arrow.png").hidden();
}

void MissionLayer::addTitle() {
    m_titlePlate = ui::sprite(background(), "mission_name_bg_1.png", {623, 522});
    m_title = ui::bitmapLabel(m_titlePlate, "", m_titlePlate->getContentCenter(), "font/mission_font.fnt");
    m_previousButton = ui::button(menu(), "mission_arrow_left.png", {425, 530}, {this, &MissionLayer::previousTouched});
    m_nextButton = ui::button(menu(), "mission_arrow_right.png", {825, 530}, {this, &MissionLayer::nextTouched});
    // A press stops a button's own actions, so the layer sways them.
    const auto swayTo = [this](float shift) {
        m_previousButton->setPositionX(425 - shift);
        m_nextButton->setPositionX(825 + shift);
    };
    // done runs from 0 to 1, and the shift goes from 0 to 10 at the middle and back, so the arrows
    // swing between 425 and 415 and between 825 and 835.
    runAction(forever(tween(1, [swayTo](float done) { swayTo(10 - std::abs(20 * done - 10)); })));
}

void MissionLayer::addGradeButtons() {
    for (int grade = 1; grade <= kGrades; ++grade) {
        MenuItem* button = ui::grayButton(menu(), fmt::format("mission_btn_grade_{}.png", grade),
                                          {151, 489 - 122 * (grade - 1)}, [this, grade] { gradeTouched(grade); });
        button->setTag(kGradeTagBase + grade);
        ui::sprite(button, fmt::format("mission_label_grade_{}.png", grade), ui::midline(button, 12));
        m_gradeButtons[grade - 1] = button;
    }
    m_gradeMarker = ui::place(background(), Armature::create(kMarker)).opacity(200).z(11);
}

void MissionLayer::addChest() {
    Sprite* plate = ui::sprite(background(), "mission_chest_info_bg.png", {938, 55});
    m_starCounter = ui::bitmapLabel(plate, "", plate->getContentCenter() + Vec2(36, 0))
                        .anchor(Anchor::right)
                        .scale(1.2f)
                        .color({255, 240, 216});
    ui::sprite(plate, "mission_icon_star.png", plate->getContentCenter() + Vec2(58, 0));
    m_chestGlow = ui::armature(background(), kMarker, {855, 55});
    m_chestButton = ui::button(menu(), "mission_chest_1.png", {855, 55}, {this, &MissionLayer::ChestTouched});
}

void MissionLayer::viewNewGradeTips(const std::string& text) {
    TipsLayer::TipsOn(text);
}

void MissionLayer::onEnter() {
    ScreenLayer::onEnter();
    celebrateNewGrade();
    // Run as an action, so the loading starts after onEnter has returned.
    if (m_loadHubResources) runAction(call(assets::loadHubBackgrounds));
}

void MissionLayer::celebrateNewGrade() {
    const int grade = playerData()->getNewMissionGrade();
    // Reset before the checks, so news that cannot be shown here is dropped and does not return
    // later.
    playerData()->resetNewMissionGrade();
    // The range test must come first: a grade of 0 would read m_gradeButtons at -1. Grade 1 is
    // left out, since no grade comes before it.
    if (grade < 2 || grade > kGrades || !m_gradeButtons[grade - 1]->isVisible()) return;

    MenuItem* button = m_gradeButtons[grade - 1];
    // The new grade may belong to another chapter than the one shown, where the animation would open a locked grade.
    if (!button->isEnabled()) return;
    button->setEnabled(false);
    Armature* effect = ui::armature(button, "nandukaiqivfx", button->getContentCenter());
    effect->setOnFinished([this, grade, button, effect] {
        // m_chapter is read when the effect ends, so the state fits a chapter turned to meanwhile.
        // For grade 3 in a chapter without grade 2 the first half is true and the button opens.
        button->setEnabled((grade > 2 && !hasGrade(m_chapter, grade - 1)) || isGradeCleared(m_chapter, grade - 1));
        effect->removeFromParent();
    });
}

// ---- Display

void MissionLayer::updateInfo(int missionId) {
    const MissionInfo* mission = missionId == 0 ? nullptr : masterData()->getMissionInfo(missionId);
    // No mission, or an unknown one, shows the player's current chapter at its first grade.
    if (!mission) return updateInfo(playerData()->getCurTopMissionId(), 1);

    // Resetting at once lets the jump to a new chapter happen a single time. If 5 is the last
    // chapter, a value of 6 is turned down below and the mission's own chapter shows.
    const int newChapter = playerData()->getNewTopMission();
    playerData()->resetNewTopMission();
    // The end of the last chapter also counts as opening the next, which does not exist: the mission's own shows.
    if (newChapter == 0 || isLastChapter(newChapter - 1))
        return updateInfo(mission->getTopMissionId(), mission->getGrade());
    // The jump shows grade 1 of the new chapter, so pending news of a grade is dropped.
    playerData()->resetNewMissionGrade();
    updateInfo(newChapter, 1);
}

void MissionLayer::updateInfo(int chapter, int grade) {
    // Keeps grade - 1 a valid index into m_gradeButtons.
    grade = std::clamp(grade, 1, kGrades);
    // Title, map and grade marker are redrawn only on a change; the stages below are rebuilt at
    // every call, because stars may have been won without one.
    if (std::exchange(m_grade, grade) != grade) showGrade(grade);
    if (std::exchange(m_chapter, chapter) != chapter) showChapter(chapter);

    const std::vector<Stage> stages = stagesOf(chapter, grade);
    showStages(stages);
    pointAt(nextMission(stages));
    // showChest reads m_stars, so the count must be set first.
    m_stars = countStars(stages);
    showChest();
}

void MissionLayer::showGrade(int grade) {
    m_titlePlate->setPicture(fmt::format("mission_name_bg_{}.png", grade));
    m_gradeMarker->setPosition(m_gradeButtons[grade - 1]->getPosition());
    m_gradeMarker->play(grade - 1);
}

void MissionLayer::showChapter(int chapter) {
    const TopMissionInfo* info = masterData()->getTopMissionInfo(chapter);
    m_title->setText(info ? info->getTitle() : "");
    m_mapPicture->setPicture(fmt::format("image/mission/mission_map_{}.png", chapter));
    m_previousButton->setVisible(chapter != 1);
    m_nextButton->setVisible(isGradeCleared(chapter, 1) && !isLastChapter(chapter));
    // A grade opens with the one before it; after a grade that the chapter lacks, it keeps the state it had.
    m_gradeButtons[1]->setEnabled(isGradeCleared(chapter, 1));
    // Each pass shows or hides its own button and, if the grade exists, sets the state of the one
    // after it; the test against kGrades keeps that index in range.
    for (int grade = 2; grade <= kGrades; ++grade) {
        const bool present = hasGrade(chapter, grade);
        m_gradeButtons[grade - 1]->setVisible(present);
        if (present && grade < kGrades) m_gradeButtons[grade]->setEnabled(isGradeCleared(chapter, grade));
    }
    // Asks for the next chapter's models while the player is still in this one.
    ResourceManager::sharedInstance()->checkGameResourceSecretly(downloadedModelsOf(chapter + 1), {}, {});
}

void MissionLayer::showStages(const std::vector<Stage>& stages) {
    m_missions->removeAllChildren();
    for (const auto& [mission, state, stars] : stages) {
        // The id is copied into the callback, since the stage list is gone by the time of a tap.
        MissionItem* item = MissionItem::create(*mission, [this, id = mission->getId()] { missionTouched(id); });
        if (!item) continue;
        m_missions->add(item, {mission->getLocationX(), mission->getLocationY()});
        if (state != Stage::State::locked) item->updateInfo(stars);
    }
}

void MissionLayer::pointAt(const MissionInfo* next) {
    const bool special = next && next->getType() != MissionInfo::rated;
    m_nextArrow->setVisible(next != nullptr);
    m_nextFlag->setVisible(special);
    // Without this each redraw would add another sway to the one still running.
    m_nextArrow->stopAllActions();
    if (!next) return;

    const Vec2 place(next->getLocationX(), next->getLocationY());
    m_nextFlag->setPosition(place + Vec2(0, 40));
    m_nextArrow->setPosition(place + Vec2(0, special ? 75 : 105));
    m_nextArrow->runAction(sway({0, 35}));
}

void MissionLayer::showChest() {
    const bool taken = m_stars.isComplete() && playerData()->getPlayerMissionChestByIdAndGrade(m_chapter, m_grade);
    m_starCounter->setText(fmt::format("{}/{}", m_stars.gathered, m_stars.possible));
    m_chestButton->changeImage(taken ? "mission_chest_2.png" : "mission_chest_1.png");
    // Glows only while the chest can be taken: all stars gathered and no chest record yet.
    m_chestGlow->setVisible(m_stars.isComplete() && !taken);
}

// ---- Touches

bool MissionLayer::onTouchBegan(Touch& touch) {
    m_touchStartSecond = Util::getCurrentSecond();
    return ScreenLayer::onTouchBegan(touch);
}

void MissionLayer::onTouchEnded(Touch& touch) {
    ScreenLayer::onTouchEnded(touch);
    const float moved = touch.getLocation().x - touch.getStartLocation().x;
    // The length goes in without its sign, which decides the direction afterwards: a swipe from x
    // = 600 to 400 gives -200 and turns to the next chapter.
    if (!isSwipe(std::abs(moved), Util::getCurrentSecond() - m_touchStartSecond)) return;
    if (moved < 0) {
        nextTouched();
    } else {
        previousTouched();
    }
}

void MissionLayer::missionTouched(int missionId) {
    AudioManager::playUIOpenEffect();
    m_openMission(missionId);
}

void MissionLayer::gradeTouched(int grade) {
    updateInfo(m_chapter, grade);
}

void MissionLayer::nextTouched() {
    AudioManager::playUIOpenEffect();
    // Tested here and not left to the arrow's visibility, because a swipe also arrives here.
    if (canLeaveChapter(m_chapter)) updateInfo(m_chapter + 1, 1);
}

void MissionLayer::previousTouched() {
    AudioManager::playUIOpenEffect();
    if (m_chapter > 1) updateInfo(m_chapter - 1, 1);
}

void MissionLayer::ChestTouched() {
    AudioManager::playUIOpenEffect();
    // Made at the first tap and kept, so the chapter and grade now shown must be passed in at
    // every opening.
    if (!m_chestDialog) m_chestDialog = ui::place(this, make<MissionChestLayer>([this] { updateInfo(); })).z(200);
    m_chestDialog->updateInfo(m_stars, m_chapter, m_grade);
    m_chestDialog->activate();
}

void MissionLayer::returnMain() {
    AudioManager::playUICloseEffect();
    TransitionScene::switchDirectlyTo(SceneIdentifier::hub, SceneIdentifier::missions);
}
