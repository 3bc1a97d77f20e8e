/*
 * Runs a skill button whose cool-down is driven by two repeating timers: one adds up the elapsed
 * time and fills the radial overlay, the other writes the seconds left. setCD starts both, and the
 * progress step ends both through finishCoolDown. The three overlay nodes are created and replaced
 * together, so a test of one stands for all.
 */
#include "Widget/Battle/BattleSkillBtn.h"

#include "AI/Effect/Art.h"
#include "AI/Skill/SkillTable.h"
#include "Manager/Notifications.h"
#include "Manager/Stores.h"
#include "Model/Battle/SkillInfo.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr float kDefaultCoolDown = 120;
constexpr int kKnownKinds[] = {10, 11, 20, 30, 40};
constexpr Vec2 kOverlayShift{1.5f, -1.5f};
constexpr Art kReadyFlash("E_icon_l_w", kBlendAdditive);
}  // namespace

BattleSkillBtn* BattleSkillBtn::create(int castellanSkillId, MenuCallback callback, bool gray) {
    return make<BattleSkillBtn>(castellanSkillId, std::move(callback), gray);
}

BattleSkillBtn::BattleSkillBtn(int castellanSkillId, MenuCallback callback, bool gray)
    : MenuItemScaleImage(pictureOf(castellanSkillId), std::move(callback), gray), m_coolDown(kDefaultCoolDown) {
    updateInfo(castellanSkillId);
    Notifications::observe(Topic::kBattlePause, this, [this] { pause(nullptr); });
    Notifications::observe(Topic::kBattleResume, this, [this] { resume(nullptr); });
}

// The pause and resume handlers capture this button, so they must not outlive it.
BattleSkillBtn::~BattleSkillBtn() {
    Notifications::removeAll(this);
}

// Holds both timers without touching m_elapsed, so the cool-down goes on from the same point after
// resume.
void BattleSkillBtn::pause(Object* /*sender*/) {
    Scheduler::shared().setPaused(this, true);
}

void BattleSkillBtn::resume(Object* /*sender*/) {
    Scheduler::shared().setPaused(this, false);
}

void BattleSkillBtn::armatureCallback(Armature* armature, MovementEvent /*event*/, const std::string& /*movement*/) {
    armature->removeFromParent();
}

std::string BattleSkillBtn::pictureOf(int castellanSkillId) {
    const int kind = castellanKindOf(castellanSkillId);
    return std::ranges::count(kKnownKinds, kind) ? fmt::format("castellan_skill_{}.png", kind) : std::string();
}

void BattleSkillBtn::updateInfo(int castellanSkillId) {
    // The same id again returns here, which keeps the overlay and any progress it shows.
    if (std::exchange(m_skillId, castellanSkillId) == castellanSkillId) return;
    if (const std::string picture = pictureOf(m_skillId); !picture.empty()) addOverlay(picture);
    // The default of 120 stands until a skill is found in the table.
    if (const CastellanSkillInfo* skill = masterData()->getCastellanSkillInfo(m_skillId))
        m_coolDown = skill->getCdTime();
}

// Stacks a grey copy, the coloured radial picture above it and the seconds on top, so the colour
// covers the grey as the percentage grows.
void BattleSkillBtn::addOverlay(const std::string& picture) {
    if (m_grayCopy) {
        m_grayCopy->removeFromParent();
        m_progress->removeFromParent();
        m_seconds->removeFromParent();
    }
    const Vec2 middle = getContentCenter() + kOverlayShift;
    GraySprite* copy = ui::graySprite(this, picture, middle);
    copy->setIsGray(true);
    m_grayCopy = copy;
    m_progress = ui::place(this, ProgressTimer::create(Sprite::create(picture), ProgressTimer::Type::radial), middle)
                     .z(1)
                     .hidden();
    m_seconds = ui::bitmapLabel(this, "", middle).scale(1.3f).z(2);
}

// Off hides the coloured picture and leaves the grey copy in view; on shows it whole.
void BattleSkillBtn::setOn(bool on) {
    setEnabled(on);
    if (!m_progress) return;
    m_progress->setVisible(on);
    m_progress->setPercentage(100);
}

void BattleSkillBtn::setCD() {
    m_coolingDown = true;
    m_elapsed = 0;
    if (m_progress) {
        m_progress->setVisible(true);
        m_seconds->setVisible(true);
    }
    // Scheduled before the first step, so that a cool-down that is over at once ends once and not again 0.1 s later.
    schedule(&BattleSkillBtn::updateProgress, 0.1f);
    schedule(&BattleSkillBtn::updateSeconds, 1.0f);
    // The text is written before the progress step, since that step may end the cool-down and hide
    // the label.
    updateSeconds();
    updateProgress(0);
}

void BattleSkillBtn::stop() {
    unschedule(&BattleSkillBtn::updateProgress);
    unschedule(&BattleSkillBtn::updateSeconds);
}

void BattleSkillBtn::updateProgress(float dt) {
    m_elapsed += dt;
    // Tested before the division, so a cool-down of 0 ends here and is never a divisor. With 120
    // seconds, 30 elapsed gives 25 percent.
    if (m_elapsed >= m_coolDown) return finishCoolDown();
    if (m_progress) m_progress->setPercentage(m_elapsed * 100 / m_coolDown);
}

void BattleSkillBtn::updateSeconds() {
    if (m_seconds) m_seconds->setText(fmt::format("{:.0f}", m_coolDown - m_elapsed));
}

// The only place that clears m_coolingDown; after a bare stop, inCD still answers true.
void BattleSkillBtn::finishCoolDown() {
    stop();
    addCentered(kReadyFlash.playOnce(), 100);
    m_coolingDown = false;
    if (!m_progress) return;
    m_progress->setVisible(true);
    m_progress->setPercentage(100);
    m_seconds->setVisible(false);
}
