/*
 * Shows one hero's health, kills, buffs and death, and runs the revive count-down. Health changes
 * end in updateBloodInfo, which draws the bars and, at a health of 0, starts the count-down in a
 * dungeon or marks the hero dead elsewhere. m_life then decides what a later change does: a dead
 * hero ignores it, a reviving one stores it, and reset draws the stored health when the count-down
 * ends.
 */
#include "Widget/Battle/HeroBattleIcon.h"

#include "AI/BattleTypes.h"
#include "AI/Effect/Art.h"
#include "Model/Hero/PlayerHero.h"
#include "Util/Util.h"
#include "Widget/Battle/BuffIcon.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr Vec2 kPortraitPlace{59, 44};
constexpr float kPortraitScale = 59.0f / 79;
constexpr float kKillCountScale = 0.3f;
constexpr float kTrailSeconds = 0.5f;
constexpr float kHurtPercent = 50;
constexpr float kCriticalPercent = 20;

// The limits belong to the better picture: 50 still gives the first bar, 20 still the second.
const char* barPictureFor(float percentage) {
    if (percentage >= kHurtPercent) return "battle_hero_hp_bar_1.png";
    return percentage >= kCriticalPercent ? "battle_hero_hp_bar_2.png" : "battle_hero_hp_bar_3.png";
}

}  // namespace

HeroBattleIcon* HeroBattleIcon::create(HERO_STATE state, const PlayerHero* hero, float factor) {
    return make<HeroBattleIcon>(state, *hero, factor);
}

// The factor is the share of health the hero enters with: 300 points at 0.6 give a maximum of 500.
// A factor of 0 or less takes the current health as the maximum. The bars, marks and rows must
// exist before setDefender and reset, which use them.
HeroBattleIcon::HeroBattleIcon(HERO_STATE state, const PlayerHero& hero, float factor)
    // The hero's attributes are not refreshed here: its record is the fighter's live state, and that would undo the
    // battle's hit-point multiplier and the health that an expedition hero carries.
    : Sprite("battle_hero_bg.png"), m_state(state), m_heroId(hero.getId()), m_current(hero.getRealHealthPoint()),
      m_maximum(factor > 0 ? m_current / factor : m_current),
      m_portrait(ui::place(this, GraySprite::create(), kPortraitPlace).scale(kPortraitScale)) {
    addHealthBars();
    addMarks();
    setDefender(false);
    reset();
    m_request.ask(pictures::portrait(hero.getModelId()), this, [this](Texture* texture) { showPic(texture); });
}

void HeroBattleIcon::addHealthBars() {
    const auto addUprightBar = [this](const char* picture, int z) {
        ProgressTimer* bar = ui::bar(this, picture, {12, 11}).anchor(Anchor::bottom).z(z);
        // Makes the bar fill from the bottom upward, with its width unchanged.
        bar->setBar({0, 0}, {0, 1});
        return bar;
    };
    m_trail = addUprightBar("battle_hero_hp_bar_0.png", 0);
    m_bar = addUprightBar("battle_hero_hp_bar_1.png", 1);

    m_warning = ui::place(this, Sprite::create(), getContentCenter() + Vec2(0, 12)).hidden();
    m_warning->runAction(forever(playFrames(Animation::createNumbered("xueliangjingshi_", 3, 0, 11, 1.0f / 12))));
    m_healing = ui::place(this, Armature::create("touxianghuixue", kBlendAdditive), kPortraitPlace).hidden();
}

void HeroBattleIcon::addMarks() {
    m_mark = ui::sprite(this, "icon_kill.png", {97, 82});
    // The count is a child of the mark, so it is out of sight whenever the mark is hidden.
    m_killCount = ui::bitmapLabel(m_mark, "0", {56, 18}, "font/battle_number_red.fnt").scale(kKillCountScale);
    m_reviveCount = ui::bitmapLabel(this, "", getContentCenter() + Vec2(8, 0)).hidden();
    m_buffs = m_portrait->add(make<BuffRow>());
    m_debuffs = m_portrait->add(make<BuffRow>());
}

void HeroBattleIcon::showPic(Texture* texture) {
    if (texture) m_portrait->setTexture(texture);
}

void HeroBattleIcon::markMainTank() {
    constexpr Vec2 kPlace{30, 70};
    ui::sprite(this, "battle_mt.png", kPlace).z(100);
    add(Art("zhandouUIvfx", kBlendAdditive).play(), kPlace, 100);
}

// A defender's rows start at the portrait's left and run further left; otherwise they start at its
// right and run right.
void HeroBattleIcon::setDefender(bool defender) {
    const float x = defender ? -10 : 115;
    m_buffs->setPosition({x, 60});
    m_debuffs->setPosition({x, 30});
    for (BuffRow* row : {m_buffs, m_debuffs}) row->setStep(defender ? -25 : 25);
}

void HeroBattleIcon::setBloodInfo(float current, float maximum) {
    m_current = current;
    m_maximum = maximum;
    updateBloodInfo();
}

void HeroBattleIcon::changeHpToValue(float value) {
    // Death is final here, and an unchanged value returns early so that the trail's movement is
    // not restarted.
    if (m_life == Life::dead || value == m_current) return;
    // The battle revives a hero a moment before the count-down ends; that health shows when it does.
    m_current = value;
    if (isAlive()) updateBloodInfo();
}

void HeroBattleIcon::changeHpByValue(float change) {
    if (isAlive() && !Util::isFloatZero(change)) changeHpToValue(m_current + change);
}

int HeroBattleIcon::getPecentageX() const {
    // Hundredths of a percent: 250 of 1000 gives 2500. A maximum of 0 gives 0.
    return m_maximum > 0 ? static_cast<int>(m_current * 10000.0 / m_maximum) : 0;
}

void HeroBattleIcon::updateBloodInfo() {
    showHealth(m_maximum > 0 ? m_current * 100 / m_maximum : 0);
    if (m_current != 0) return;
    if (m_state == HERO_STATE::dungeon) {
        setDeath(static_cast<int>(REVIVE_DUATION));
    } else {
        setDeath();
    }
}

void HeroBattleIcon::showHealth(float percentage) {
    m_bar->getSprite()->setPicture(barPictureFor(percentage));
    m_bar->setPercentage(percentage);
    // Both tests are strict, so at exactly 20 percent a living hero's warning stays as it was.
    if (!isAlive() || percentage > kCriticalPercent) m_warning->setVisible(false);
    if (isAlive() && percentage < kCriticalPercent) m_warning->setVisible(true);

    // An earlier slide would go on pulling the trail to an outdated value. After a loss the trail
    // slides down to the bar in half a second; after a gain it jumps to just below it, 59.99 for
    // 60.
    m_trail->stopAllActions();
    if (percentage > m_trail->getPercentage()) {
        m_trail->setPercentage(percentage - 0.01f);
    } else {
        m_trail->runAction(progressTo(kTrailSeconds, percentage));
    }
}

void HeroBattleIcon::setDeath() {
    showDeath(Life::dead);
}

// The portrait's count-down starts at once with the full number, and the timer takes over a second
// later.
void HeroBattleIcon::setDeath(int seconds) {
    showDeath(Life::reviving);
    m_reviveSeconds = seconds;
    m_reviveCount->setText(std::to_string(seconds));
    m_reviveCount->setVisible(true);
    schedule(&HeroBattleIcon::updateRevive, 1.0f);
}

void HeroBattleIcon::showDeath(Life life) {
    // Set before showHealth, which hides the low-health warning only if the hero no longer counts
    // as alive.
    m_life = life;
    m_mark->setPicture("icon_die.png");
    m_mark->setVisible(true);
    m_killCount->setVisible(false);
    m_portrait->setIsGray(true);
    showHealth(0);
    clearBuff();
}

void HeroBattleIcon::updateRevive() {
    // Shows the number and then lowers it. From 3, the ticks show 3, 2 and 1, and the fourth tick
    // brings the hero back.
    if (m_reviveSeconds >= 1) return m_reviveCount->setText(std::to_string(m_reviveSeconds--));
    m_reviveCount->setVisible(false);
    stop();
    reset();
}

// Serves both the first display and the return from death. The mark goes back to the kill icon,
// which shows only in a mission.
void HeroBattleIcon::reset() {
    m_life = Life::alive;
    m_mark->setPicture("icon_kill.png");
    m_mark->setVisible(m_state == HERO_STATE::mission);
    m_killCount->setVisible(true);
    m_portrait->setIsGray(false);
    // With a health of 0, updateBloodInfo would declare the hero dead again at once, so the bars
    // wait for the next change.
    if (m_current > 0) updateBloodInfo();
}

void HeroBattleIcon::stop() {
    unschedule(&HeroBattleIcon::updateRevive);
}

void HeroBattleIcon::onHeal(float amount) {
    m_healing->setVisible(true);
    m_healing->play();
    Label* number = BitmapLabel::create(fmt::format("{:.0f}", amount), "font/battle_number_green.fnt");
    number->setScale(0.35f);
    popUp(number, 0.5f);
}

void HeroBattleIcon::showSkill(const std::string& skillName) {
    popUp(BitmapLabel::create(skillName, "font/skill_font.fnt"), 1.2f);
}

// The label grows, rests, then rises while it fades, and removes itself after 0.7 seconds, so no
// caller has to keep it.
void HeroBattleIcon::popUp(Node* label, float scale) {
    add(label, kPortraitPlace, 100);
    label->runAction(
        sequence(scaleTo(0.1f, scale), delay(0.3f), together(moveBy(0.3f, {0, 50}), fadeOut(0.3f)), removeSelf()));
}

void HeroBattleIcon::addKill(int count) {
    m_kills += count;
    m_killCount->setText(std::to_string(m_kills));
    // Kills in quick succession would otherwise run several scalings at once; each pulse now ends
    // at the normal scale.
    m_killCount->stopAllActions();
    m_killCount->runAction(sequence(scaleTo(0.05f, 0.39f), scaleTo(0.05f, kKillCountScale)));
}

// Null for a buff of any other class, which addBuff and removeBuff then pass over.
BuffRow* HeroBattleIcon::rowOf(const BuffNode& buff) const {
    if (buff.getClass() == BuffClass::buff) return m_buffs;
    return buff.getClass() == BuffClass::debuff ? m_debuffs : nullptr;
}

void HeroBattleIcon::addBuff(const BuffNode* buff) {
    if (BuffRow* row = rowOf(*buff)) row->addBuff(*buff);
}

void HeroBattleIcon::removeBuff(const BuffNode* buff) {
    if (BuffRow* row = rowOf(*buff)) row->removeBuff(*buff);
}

// Called on death through showDeath, so a revived hero starts with empty rows.
void HeroBattleIcon::clearBuff() {
    m_buffs->clear();
    m_debuffs->clear();
}
