/*
 * Shows the boss's side of a battle: its health bar, an enrage clock with three effects, a stack
 * of skill warnings and the minimap. `startEnrageClock` sets the times and schedules
 * `updateEnrage`, which lights the effects and puts them out again. Warnings live in one list,
 * from which a bar removes itself through its end callback. Health changes go to the boss's bar
 * first and from there, as a percentage, to the warnings.
 */
#include "Scene/Battle/Hud/BossMenuLayer.h"

#include "AI/Effect/Art.h"
#include "AI/Grid/Map.h"
#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Battle/MonsterInfo.h"
#include "Scene/Battle/BattleRules.h"
#include "Scene/Battle/Field/OneTeamBattleLayer.h"
#include "Util/Util.h"
#include "Widget/Battle/BloodBars.h"
#include "Widget/Battle/SkillDbmBar.h"
#include "Widget/Kit/Build.h"
#include "Widget/MiniMap.h"
#include "Widget/Overlay/CommitLayer.h"

namespace {

constexpr int kEnrageMovement = 2;

void start(Armature* effect, int movement) {
    effect->setVisible(true);
    effect->play(movement);
}

void putOut(Armature* effect) {
    effect->setVisible(false);
    effect->stop();
}

}  // namespace

BossMenuLayer::BossMenuLayer(OneTeamBattleLayer* layer) : OneTeamMenuLayer(layer) {
    const Vec2 top = ui::visiblePoint(Anchor::top);
    // The bar must exist before `addEnrageEffects`, which hangs two of the effects on it.
    m_bossBar = ui::place(this, BossBloodBar::create(1, 0), top + Vec2(40, -30)).hidden();
    m_enrageBar = ui::place(this, SkillDbmBar::create(SKILL_DBM_TYPE::enrage), top + Vec2(40, -45)).hidden();
    addEnrageEffects();

    m_miniMap = MiniMap::create(layer->getMapName(), layer->getMajorHeroPosition(), layer->getMapSize(), true);
    // Above the enrage effect at 10000, so the open map is not covered by it.
    ui::place(this, m_miniMap, windowCenter()).z(50000).hidden();
}

void BossMenuLayer::addButtons(const char* questionKey, const std::function<void()>& onQuit) {
    // The key is kept as a bare pointer and translated at the tap, so it has to outlive the
    // button, as a string literal does.
    addQuitButton([questionKey, onQuit] {
        AudioManager::playUIOpenEffect();
        CommitLayer::CommitOn(tr(questionKey), onQuit);
    });
    ui::button(menu(), "btn_map.png", ui::visiblePoint(Anchor::bottomRight) + Vec2(-76, 40),
               {this, &BossMenuLayer::mapTouched});
}

void BossMenuLayer::mapTouched() {
    AudioManager::playUIOpenEffect();
    m_miniMap->setVisible(!m_miniMap->isVisible());
}

void BossMenuLayer::updateMiniMapPosition(Vec2 position) {
    m_miniMap->updateMapPosition(position);
}

void BossMenuLayer::setDeath(int heroId) {
    if (HeroBattleIcon* icon = findHeroIcon(heroId)) icon->setDeath(static_cast<int>(REVIVE_DUATION));
}

void BossMenuLayer::stop() {
    OneTeamMenuLayer::stop();
    stopHeroIcons();
    stopWarnings();
}

// ---- The boss's health

void BossMenuLayer::showBoss(int monsterId, float health) {
    const MonsterInfo* boss = masterData()->getMonsterInfo(monsterId);
    // An unknown monster leaves the bar without name and values.
    if (!boss) return;
    m_bossBar->setName(boss->getName());
    m_bossBar->updateInfo(boss->getHealthPoint(), health);
}

void BossMenuLayer::showBossBloodBar(float health, float enrageStart, float enrageDuration) {
    m_bossBar->changeHpToValue(health);
    startEnrageClock(enrageStart, enrageDuration);
}

void BossMenuLayer::hideBossBloodBar() {
    m_bossBar->setVisible(false);
    m_bossBar->stopAllActions();
    // The full-screen effect is a child of this layer, not of the bar, so hiding the bar would not
    // take it away. `stopWarnings` then ends the clock that could light the effects again.
    hideEnrage();
    stopWarnings();
}

void BossMenuLayer::updateBossBloodInfo(float health) {
    m_bossBar->changeHpToValue(health);
    for (SkillDbmBar* warning : m_warnings) warning->updateHpInfo(m_bossBar->getHpPercent());
}

void BossMenuLayer::changeBossBloodInfo(float change) {
    // Relative to the bar's current value: at 1000, a change of -150 leads to 850.
    updateBossBloodInfo(m_bossBar->getCurrent() + change);
}

// ---- Its enrage

void BossMenuLayer::addEnrageEffects() {
    const auto addToBar = [this] {
        return ui::place(m_bossBar, Armature::create("bosskbuivfx", kBlendAlpha), {36, 4}).z(2).hidden();
    };
    m_enrageFlare = addToBar();
    // The flare plays first; its end hands over to the glow, which stays lit until `hideEnrage`.
    m_enrageFlare->setOnFinished([this] { showKB(); });
    m_enrageGlow = addToBar();
    m_enrageScreen = ui::place(this, Armature::create("bosskbvfx", kBlendAdditive), windowCenter()).z(10000).hidden();
}

void BossMenuLayer::startEnrageClock(float start, float duration) {
    m_bossBar->setVisible(true);
    m_bossBar->setCd(start, duration);
    m_enrageBar->setKB(start);
    // A clock may be restarted during an enrage, so the effects of the last one are put out before
    // the new count begins.
    hideEnrage();

    m_enrageStart = start;
    // Both times count from now: a start of 60 and a duration of 20 light the effects after 60 s
    // and put them out after 80 s.
    m_enrageEnd = start + duration;
    m_enrageClock = 0;
    m_enrageShown = false;
    schedule(&BossMenuLayer::updateEnrage);
}

void BossMenuLayer::updateEnrage(float dt) {
    m_enrageClock += dt;
    // The flag keeps the effects from being started anew each frame. If one long frame passes both
    // times, they are lit in that frame and put out in the next.
    if (m_enrageClock > m_enrageStart && !m_enrageShown) {
        showEnrage();
    } else if (m_enrageClock > m_enrageEnd) {
        unschedule(&BossMenuLayer::updateEnrage);
        hideEnrage();
    }
}

void BossMenuLayer::showEnrage() {
    m_enrageShown = true;
    start(m_enrageFlare, kEnrageMovement);
    start(m_enrageScreen, 0);
}

void BossMenuLayer::showKB() {
    putOut(m_enrageFlare);
    start(m_enrageGlow, kEnrageMovement);
}

void BossMenuLayer::hideEnrage() {
    for (Armature* effect : {m_enrageFlare, m_enrageGlow, m_enrageScreen}) putOut(effect);
}

// ---- Its skills

void BossMenuLayer::showCDDbm(const std::string& text, int skillId, float seconds) {
    // A bar of no seconds ends before it is added, and would then stay on the screen for good.
    if (Util::isFloatZero(seconds)) return;
    addWarning(SkillDbmBar::create(SKILL_DBM_TYPE::skill))->setCD(text, skillId, seconds);
}

void BossMenuLayer::showHPDbm(const std::string& text, int skillId, float start, float trigger) {
    SkillDbmBar* bar = addWarning(SkillDbmBar::create(SKILL_DBM_TYPE::health));
    bar->setHp(text, skillId, start, trigger);
    // Brings the new bar up to the present health at once instead of at the boss's next change.
    bar->updateHpInfo(m_bossBar->getHpPercent());
}

SkillDbmBar* BossMenuLayer::addWarning(SkillDbmBar* bar) {
    // The callback takes the bar out of the list and off the screen when it ends, so a warning
    // needs no further care from its caller.
    bar->setCB(weakCall(this, &BossMenuLayer::skillDbmBarEndCB));
    m_warnings.push_back(add(bar));
    relocationSkillDbmBar();
    return bar;
}

void BossMenuLayer::skillDbmBarEndCB(SkillDbmBar* bar) {
    // Leaves the list before it leaves the screen, so the list holds no bar without a parent; the
    // rest then close the gap.
    std::erase(m_warnings, bar);
    bar->removeFromParent();
    relocationSkillDbmBar();
}

void BossMenuLayer::relocationSkillDbmBar() {
    for (int i = 0; i < std::ssize(m_warnings); ++i)
        m_warnings[i]->setPosition(ui::visiblePoint(Anchor::top) + warningBarOffset(i));
}

void BossMenuLayer::stopWarnings() {
    // Without this the clock would run on and light the enrage after the battle has stopped.
    // Effects already lit are left to `hideEnrage`.
    unschedule(&BossMenuLayer::updateEnrage);
    m_enrageBar->stopUpdateCD();
    m_enrageBar->setVisible(false);
    // Empties the list before the bars are removed, so no later health change reaches a removed
    // bar.
    for (Node* warning : std::exchange(m_warnings, {})) warning->removeFromParent();
}
