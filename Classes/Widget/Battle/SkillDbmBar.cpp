/*
 * Draws a bar with a marker at its filling edge and drives it in one of two ways. Enrage and skill
 * bars run on a timer: `setKB` or `setCD` starts the count, and `updateCountDown` advances it. A
 * health bar has no timer and moves only when `updateHpInfo` is called, after `setHp` has given
 * the range. A finished enrage hides the bar, while a finished skill or health bar reports through
 * the end callback.
 */
#include "Widget/Battle/SkillDbmBar.h"

#include "AI/Effect/Art.h"
#include "Util/Util.h"
#include "Widget/Battle/BattlePause.h"
#include "Widget/Icon/SkillIcon.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr float kTick = 0.1f;
/// How long a full bar stays.
constexpr float kLinger = 0.6f;
constexpr int kHideActionTag = 1;

constexpr Art kTimeMarker("DBM_skill", kBlendAdditive);
constexpr Art kHealthMarker("DBM_kuangbao", kBlendAdditive);
constexpr Art kEnrageEnd("DBM_kuangbaoend", kBlendAdditive);
constexpr Art kSkillEndBelow("DBM_skillend_d", kBlendSolid);
constexpr Art kSkillEndAbove("DBM_skillend_up", kBlendAdditive);
}  // namespace

SkillDbmBar* SkillDbmBar::create(SKILL_DBM_TYPE kind) {
    auto* bar = make<SkillDbmBar>();
    return bar->initWithDate(kind) ? bar : nullptr;
}

SkillDbmBar::SkillDbmBar() {
    followBattlePause(this);
}

bool SkillDbmBar::initWithDate(SKILL_DBM_TYPE kind) {
    // Both checks come before anything is built, so a refused bar keeps the kind `none` and the
    // kind checks in the setters turn every call away.
    if (kind != SKILL_DBM_TYPE::enrage && kind != SKILL_DBM_TYPE::skill && kind != SKILL_DBM_TYPE::health) return false;
    const bool enrage = kind == SKILL_DBM_TYPE::enrage;
    const bool timed = kind != SKILL_DBM_TYPE::health;
    const char* background = enrage ? "battle_dungeon_dbm_bg_1.png" : "battle_dungeon_dbm_bg_2.png";
    if (!SpriteFrame::exists(background)) return false;
    setPicture(background);
    m_kind = kind;
    m_bar = ui::bar(this, enrage ? "battle_dungeon_dbm_bar_1.png" : "battle_dungeon_dbm_bar_2.png", getContentCenter());
    m_marker = add((timed ? kTimeMarker : kHealthMarker).play());
    if (enrage) {
        addEnrageCaption();
    } else {
        addSkillCaption();
    }
    // A health bar has no seconds label, and an enrage bar no icon or name. The kind checks in the
    // public setters keep the code that uses these from meeting a null pointer.
    if (timed) m_seconds = ui::bitmapLabel(this, "99s", {getWidth() - 5, 2}).anchor(Anchor::bottomRight).scale(0.75f);
    showProgress(0);
    return true;
}

void SkillDbmBar::addEnrageCaption() {
    ui::sprite(this, "battle_dungeon_icon_kb.png", {0, getHeight() / 2});
    ui::sprite(this, "battle_dungeon_label_kb.png", {88, getHeight() / 2});
}

void SkillDbmBar::addSkillCaption() {
    Sprite* plate = ui::sprite(this, "battle_dungeon_dbm_bg_3.png", {0, getHeight() / 2}).anchor(Anchor::right);
    m_icon = ui::place(plate, SkillIcon::create(), plate->getContentCenter()).scale(0.3f);
    m_name = ui::label(this, "", 14, getContentCenter() - Vec2(20, 0), GAME_DEFAULT_CONTENT_COLOR_1);
}

void SkillDbmBar::setKB(float seconds) {
    if (m_kind != SKILL_DBM_TYPE::enrage) return;
    // The hide that the last count left would hide this one while it runs.
    stopActionByTag(kHideActionTag);
    setVisible(!Util::isFloatZero(seconds));
    if (isVisible()) startCountDown(seconds);
}

void SkillDbmBar::setCD(const std::string& skillName, int skillId, float seconds) {
    if (m_kind != SKILL_DBM_TYPE::skill) return;
    // A zero time reports the end straight away, without showing the skill, its end effects or the
    // linger.
    if (Util::isFloatZero(seconds)) return callBack();
    showSkill(skillName, skillId);
    startCountDown(seconds);
}

void SkillDbmBar::stopUpdateCD() {
    // Only the count stops: the bar keeps its last progress, and an end callback that is already
    // scheduled still comes.
    unschedule(&SkillDbmBar::updateCountDown);
}

void SkillDbmBar::setHp(const std::string& skillName, int skillId, float start, float target) {
    if (m_kind != SKILL_DBM_TYPE::health) return;
    m_startHealth = start;
    m_targetHealth = target;
    showSkill(skillName, skillId);
}

void SkillDbmBar::updateHpInfo(float health) {
    if (m_kind != SKILL_DBM_TYPE::health || m_reached) return;
    // The first report at or below the target sets the flag, so the end effects and the callback
    // are started once and later reports are ignored.
    m_reached = health <= m_targetHealth;
    if (m_reached) return finishSkill();
    const float span = m_startHealth - m_targetHealth;
    // From 80 down to 50, a health of 65 shows (80 - 65) * 100 / 30 = 50 percent. A start that is
    // not above the target would give a zero or negative span, and shows 0 instead.
    showProgress(span > 0 ? (m_startHealth - health) * 100 / span : 0);
}

void SkillDbmBar::showSkill(const std::string& name, int skillId) {
    m_icon->updateInfo(skillId);
    m_name->setText(name);
}

void SkillDbmBar::showProgress(float percentage) {
    m_bar->setPercentage(percentage);
    // The marker is placed from the middle of the bar: at 75 percent of a bar 200 wide it stands
    // 50 to the right, at 0 percent 100 to the left.
    m_marker->setPosition(getContentCenter() + Vec2(m_bar->getWidth() * (getPercentage() - 50) / 100, 0));
}

void SkillDbmBar::startCountDown(float seconds) {
    m_total = seconds;
    m_elapsed = 0;
    // Scheduled before the first step, so that a count that is over at once ends, and calls back, only once.
    schedule(&SkillDbmBar::updateCountDown, kTick);
    // A step of 0 shows the full time now instead of after the first tick.
    updateCountDown(0);
}

void SkillDbmBar::updateCountDown(float dt) {
    m_elapsed += dt;
    // Two seconds into a count of 5 the label reads 3.00s and the bar stands at 40 percent.
    // Reaching the total exactly still counts as running, so the end comes with the next tick.
    if (m_elapsed <= m_total) {
        m_seconds->setText(fmt::format("{:.2f}s", m_total - m_elapsed));
        return showProgress(m_elapsed * 100 / m_total);
    }

    stopUpdateCD();
    if (m_kind == SKILL_DBM_TYPE::enrage) {
        finishEnrage();
    } else {
        m_seconds->setText("0.00s");
        finishSkill();
    }
}

void SkillDbmBar::finishEnrage() {
    addCentered(kEnrageEnd.playOnce());
    showProgress(100);
    // The tag lets `setKB` cancel this hide when a new count begins during the linger. The end
    // callback is not called for an enrage.
    runAction(sequence(delay(kLinger), hideSelf()), kHideActionTag);
}

void SkillDbmBar::finishSkill() {
    addCentered(kSkillEndBelow.playOnce());
    addCentered(kSkillEndAbove.playOnce());
    showProgress(100);
    // The bar stays visible here; what becomes of it is left to the end callback.
    scheduleOnce(&SkillDbmBar::callBack, kLinger);
}

void SkillDbmBar::callBack() {
    if (m_onEnd) m_onEnd(this);
}

void SkillDbmBar::armatureCB(Armature* armature, MovementEvent /*event*/, const std::string& /*movement*/) {
    armature->removeFromParent();
}
