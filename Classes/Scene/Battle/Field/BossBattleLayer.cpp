/*
 * Moves a boss battle from intro through fighting to over, with a pause that can be laid over
 * these states, and adds up each hero's damage. Updates step the battle until it yields a result,
 * then stop the display and hand the result to the subclass. The boss's bars and warnings are
 * passed straight on to the display.
 */
#include "Scene/Battle/Field/BossBattleLayer.h"

#include "Manager/Stores.h"
#include "Model/Hero/PlayerHero.h"
#include "Scene/Battle/Hud/BossMenuLayer.h"
#include "Util/Saturated.h"

namespace {
constexpr int kTouchPriority = -2;
}  // namespace

BossBattleLayer::BossBattleLayer(BaseBattleEntity* battle, SceneIdentifier screen)
    : OneTeamBattleLayer(battle, screen, kTouchPriority, /*introVoice=*/false) {
    initBattleCount();
}

BossMenuLayer* BossBattleLayer::hud() const {
    // The cast checks nothing: the menu layer set on this battle has to be a BossMenuLayer.
    return static_cast<BossMenuLayer*>(menuLayer());
}

void BossBattleLayer::update(float dt) {
    if (m_state == State::intro && stepIntro(dt)) {
        m_state = State::fighting;
        onIntroEnded();
    }
    // The intro passes as well, so the battle is also stepped while it plays. The state is read
    // afresh because onIntroEnded may have changed it.
    if (m_state != State::intro && m_state != State::fighting) return;

    const BattleResult result = stepBattle(dt);
    if (result == BattleResult::running) return hud()->updateMiniMapPosition(getMajorHeroPosition());
    // Set before onBattleOver, so that later updates return above and the result is reported once.
    m_state = State::over;
    hud()->stop();
    onBattleOver(result == BattleResult::won);
}

// A second pause keeps the state from before the first, and a resume without a pause changes nothing: either would
// otherwise leave the battle paused for good, or in a state it never had.
void BossBattleLayer::pauseGame() {
    if (m_state != State::paused) m_stateBeforePause = std::exchange(m_state, State::paused);
}

void BossBattleLayer::resumeGame() {
    if (m_state == State::paused) m_state = m_stateBeforePause;
}

void BossBattleLayer::initBattleCount() {
    for (const PlayerHero* hero : playerData()->getPlayerHeroBattleArray()) m_tally[hero->getId()] = 0;
}

void BossBattleLayer::addBattleCount(int heroId, int damage) {
    // Saturates: a long fight's damage would overflow the sum.
    m_tally[heroId] = saturated::sum(m_tally[heroId], damage);
}

void BossBattleLayer::clearBattleCount() {
    // Only the values go back to 0; the heroes stay listed in the tally.
    for (auto& [heroId, damage] : m_tally) damage = 0;
}

void BossBattleLayer::showBossBloodBar(float health, float enrageStart, float enrageDuration) {
    hud()->showBossBloodBar(health, enrageStart, enrageDuration);
}

void BossBattleLayer::hideBossBloodBar() {
    hud()->hideBossBloodBar();
}

void BossBattleLayer::updateBossBloodInfo(float health) {
    hud()->updateBossBloodInfo(health);
}

void BossBattleLayer::changeBossBloodInfo(float change) {
    hud()->changeBossBloodInfo(change);
}

void BossBattleLayer::showCDDbm(const std::string& skillName, int skillId, float seconds) {
    hud()->showCDDbm(skillName, skillId, seconds);
}

void BossBattleLayer::showHPDbm(const std::string& text, int skillId, float upper, float lower) {
    hud()->showHPDbm(text, skillId, upper, lower);
}
