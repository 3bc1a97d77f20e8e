#include "Scene/Guide/Battle/GuideBattleManager.h"

#include "Scene/Battle/Dungeon/DungeonBattleScene.h"
#include "Scene/Guide/Battle/GuideBattleResultLayer.h"
#include "Scene/Guide/GuideViewLayer.h"
#include "Widget/Kit/Build.h"

namespace {

struct Lesson {
    int step;
    int overlayStep;
    /// The castellan's skill that it teaches, if any.
    std::optional<int> skillSlot;
};

constexpr Lesson kLessons[] = {{1, 1400, {}}, {3, 1402, 1}, {5, 1404, 4}, {7, 1406, 2}, {9, 1408, 3}};
constexpr int kTargetPicked = 2;
/// Of combat, before the first skill is taught.
constexpr float kSecondsToFirstSkill = 1;
constexpr float kRemarkSeconds = 3;

/// A small guide in the corner, who does not hold the battle up.
void remark(Scene* scene, const std::string& text) {
    Sprite* figure = ui::sprite(scene, "guide_guider.png", ui::visiblePoint(Anchor::bottomRight) + Vec2(-40, 40))
                         .flipped()
                         .scale(0.5f)
                         .anchor(Anchor::bottomRight)
                         .z(ZORDER_GUIDE);
    ui::paragraph(ui::sprite(figure, "guide_info_bg_1.png", {-110, 150}).flipped(), text, 34, 280, {15, 88});
    figure->runAction(sequence(delay(kRemarkSeconds), removeSelf()));
}

}  // namespace

GuideBattleManager* GuideBattleManager::sharedInstance() {
    Scheduler::shared();  // made first, so that it outlives the script, whose end takes its timer away
    static GuideBattleManager instance;
    return &instance;
}

GuideBattleManager::~GuideBattleManager() {
    Scheduler::shared().unschedule(this, &GuideBattleManager::updateNotice);
}

bool GuideBattleManager::getInGuideBattle() const {
    return m_inGuideBattle && m_layer && m_layer->isRunning();
}

void GuideBattleManager::registerDungeonBattleLayer(DungeonBattleLayer* layer) {
    m_layer = layer;
    m_guideFlag = 0;
    m_inBattleTime = 0;
}

void GuideBattleManager::guideBattleStep(int step) {
    const auto lesson = std::ranges::find(kLessons, step, &Lesson::step);
    if (!getInGuideBattle() || lesson == std::end(kLessons) || m_guideFlag != step - 1) return;
    m_guideFlag = step;
    m_layer->pauseGame();
    if (lesson->skillSlot) m_layer->hud()->showSkillBtn(*lesson->skillSlot);
    GuideViewLayer::GuideViewOn(lesson->overlayStep);
}

void GuideBattleManager::onGuideCombatFrame(float dt) {
    if (m_guideFlag != kTargetPicked) return;
    // The time is tested before it grows, so the lesson comes in the frame after the one that passes the second.
    if (m_inBattleTime > kSecondsToFirstSkill) {
        guideBattleStep(kTargetPicked + 1);
    } else {
        m_inBattleTime += dt;
    }
}

bool GuideBattleManager::resumeAt(int step) {
    if (!getInGuideBattle() || m_guideFlag != step - 1) return false;
    m_guideFlag = step;
    m_layer->resumeGame();
    return true;
}

void GuideBattleManager::pickTarget(Vec2 screenPoint) {
    if (!resumeAt(kTargetPicked)) return;
    m_layer->touchAtPoint(screenPoint);
    remark(Director::shared().getRunningScene(), tr("STRING_GUIDE_LABEL_14_0_1"));
}

void GuideBattleManager::castSkill(int slot) {
    const auto lesson = std::ranges::find(kLessons, std::optional(slot), &Lesson::skillSlot);
    if (lesson == std::end(kLessons) || !resumeAt(lesson->step + 1)) return;
    m_layer->hud()->skillTouched(slot);
}

void GuideBattleManager::guideBattleResult(bool won) {
    setBattleResult(won);
    GuideViewLayer::GuideViewOff();  // a lesson may have begun in the battle's last frame
    auto* result = make<GuideBattleResultLayer>();
    result->updateInfo(won);
    Director::shared().getRunningScene()->addChild(result);
}

void GuideBattleManager::returnTouched() {
    if (getInGuideBattle()) m_layer->backCallback();
}
