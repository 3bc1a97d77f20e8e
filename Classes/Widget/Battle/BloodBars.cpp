/*
 * Draws the battle's health bars on top of BloodBar, with a redraw in the boss and building bars
 * that adds their percentage text once the base has drawn. The boss's mark and the building's
 * alarm each run on a timer that unschedules itself when its time is over.
 */
#include "Widget/Battle/BloodBars.h"

#include "AI/Effect/Art.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr float kTick = 0.1f;
constexpr float kAlarmSeconds = 3;
/// A boss that lives never reads as dead.
constexpr float kLeastLivingPercent = 0.1f;
}  // namespace

CommonBloodBar* CommonBloodBar::create(const std::string& background, const std::string& bar, float maximum,
                                       float current) {
    return make<CommonBloodBar>(background, bar, maximum, current);
}

CommonBloodBar::CommonBloodBar(const std::string& background, const std::string& bar, float maximum, float current)
    : BloodBar(background, bar, maximum, current) {}

TitledBloodBar::TitledBloodBar(const std::string& bar, const std::string& titleFont, float maximum, float current)
    : BloodBar("battle_boss_bg.png", bar, maximum, orFull(current, maximum)) {
    const float barY = getHeight() / 2 + 10;
    getBar()->setPositionY(barY);
    m_title = ui::bitmapLabel(this, "", {0, barY + 1}, titleFont).anchor(Anchor::right).scale(0.8f);
    m_percentage = ui::bitmapLabel(this, "", {getWidth() / 2, barY});
}

BossBloodBar* BossBloodBar::create(float maximum, float current) {
    return make<BossBloodBar>(maximum, current);
}

BossBloodBar::BossBloodBar(float maximum, float current)
    : TitledBloodBar("battle_boss_hp_bar_2.png", "font/boss_font.fnt", maximum, current),
      m_warning(ui::sprite(this, "battle_boss_icon_2.png", {70, 16}).anchor(Anchor::left).hidden()) {
    // A virtual call made while the base is being built cannot reach this class's redraw, so the
    // first text is set here.
    showWholePercentage();
}

void BossBloodBar::updateInfo(float maximum, float current) {
    BloodBar::updateInfo(maximum, orFull(current, maximum));
    showWholePercentage();
}

void BossBloodBar::showWholePercentage() {
    m_percentage->setText(fmt::format("{:.0f}%", getHpPercent()));
}

void BossBloodBar::redraw() {
    BloodBar::redraw();
    // Raised before the text is written, because getHpPercent reads the bar: 5 of 100000 is 0.005
    // percent, and both bar and text show 0.1.
    if (getCurrent() > 0) getBar()->setPercentage(std::max(getHpPercent(), kLeastLivingPercent));
    m_percentage->setText(fmt::format("{:.1f}%", getHpPercent()));
}

// Clears what an earlier call left, so a new warning can replace one that is waiting or showing.
// With a delay of 5 and a duration of 10, the mark comes once the clock passes 5 and goes once it
// passes 15.
void BossBloodBar::setCd(float delay, float duration) {
    m_warningStart = delay;
    m_warningEnd = delay + duration;
    m_clock = 0;
    m_warningShown = false;
    m_warning->setVisible(false);
    schedule(&BossBloodBar::updateCd, kTick);
    updateCd(0);
}

void BossBloodBar::updateCd(float dt) {
    m_clock += dt;
    // Each step makes at most one change, so the mark stays for at least one tick however short
    // the duration is.
    if (!m_warningShown) {
        m_warningShown = m_clock > m_warningStart;
        m_warning->setVisible(m_warningShown);
    } else if (m_clock > m_warningEnd) {
        unschedule(&BossBloodBar::updateCd);
        m_warning->setVisible(false);
    }
}

BuildBloodBar* BuildBloodBar::create(float maximum, float current) {
    return make<BuildBloodBar>(maximum, current);
}

BuildBloodBar::BuildBloodBar(float maximum, float current)
    : TitledBloodBar("battle_boss_hp_bar_1.png", "font/build_font.fnt", maximum, current),
      m_alarm(ui::place(this, Armature::create("jidibeigongji", kBlendAlpha), {94, 12}).color(GAME_FLAG_RED).hidden()) {
    m_title->setText(tr("STRING_BUILD"));
    // Writes the text alone; a redraw here would raise the alarm on a building that has just
    // appeared.
    showPercentage();
}

void BuildBloodBar::redraw() {
    BloodBar::redraw();
    showPercentage();
    setOnAttack();
}

void BuildBloodBar::showPercentage() {
    // The cast cuts the fraction off: 1999 of 2000 reads 99%, and 100% means full health.
    m_percentage->setText(fmt::format("{}%", static_cast<int>(getCurrent() * 100 / getMaximum())));
}

void BuildBloodBar::setOnAttack() {
    m_sinceAttack = 0;
    // The alarm's visibility doubles as the sign that its timer runs. A further hit only restarts
    // the three seconds, without restarting the animation.
    if (m_alarm->isVisible()) return;
    m_alarm->setVisible(true);
    m_alarm->play();
    schedule(&BuildBloodBar::updateAlarm, kTick);
}

void BuildBloodBar::updateAlarm(float dt) {
    if (m_sinceAttack <= kAlarmSeconds) {
        m_sinceAttack += dt;
        return;
    }
    // Hiding and unscheduling belong together: a visible alarm without its timer would never go
    // away, as setOnAttack would return early.
    m_alarm->setVisible(false);
    m_alarm->stop();
    unschedule(&BuildBloodBar::updateAlarm);
}
