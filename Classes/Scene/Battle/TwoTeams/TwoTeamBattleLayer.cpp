/*
 * Steps a watched battle through intro, count-down and fight, and hands its outcome to the mode's
 * subclass. Each frame update() advances the battle entity and acts on its answer, while the fight
 * clock, which runs only in State::fight, can end things first. All changes of state go through
 * enterState(), which also clears the count-down from the screen. Once the state is ended or left,
 * update() does nothing more.
 */
#include "Scene/Battle/TwoTeams/TwoTeamBattleLayer.h"

#include "AI/Effect/Art.h"
#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "Manager/Reply.h"
#include "Manager/StringManager.h"
#include "Model/Hero/PlayerHero.h"
#include "Scene/Battle/BattleRules.h"
#include "Widget/Battle/HeroBattleIcon.h"
#include "Widget/Overlay/CommitLayer.h"

namespace {

constexpr int kTouchPriority = -999;

/// Drawn over the picture with the ordinary blend, whatever the export gives its bones.
constexpr Art kCountDown("djsforzhandou", Blend{});
constexpr Art kCountDownGlow = Art("djsforzhandou", kBlendAdditive).playing(3);
/// Three, two, one, fight.
constexpr std::array kCountDownMovements{0, 1, 2, 4};
constexpr int kCountDownZ = 30000;
constexpr int kCountDownTag = 11000;
constexpr int kGlowZ = 29000;
constexpr int kGlowTag = 11001;

}  // namespace

// The base takes route.screen before m_route is moved from the same parameter. The display gets
// pointers to virtual methods, so its callbacks reach a mode's own backClicked() and
// compaignReturn() although they are bound here.
TwoTeamBattleLayer::TwoTeamBattleLayer(TwoTeamBattleEntity* battle, Route route, HudMaker makeDisplay)
    : BattleBaseLayer(battle, route.screen, kTouchPriority), m_battle(battle), m_route(std::move(route)),
      m_hud(makeDisplay(weakCall(this, &TwoTeamBattleLayer::backClicked),
                        weakCall(this, &TwoTeamBattleLayer::compaignReturn))) {
    centerMap();
    setFightClock(0);
}

Scene* TwoTeamBattleLayer::addTo(Scene* scene) {
    // Left until after construction because it calls makeHeroIcon(), which is virtual: from the
    // constructor, a mode's override would not be used.
    updateBattleManu();
    scene->addChild(this);
    scene->addChild(m_hud);
    return scene;
}

// ---- The display

void TwoTeamBattleLayer::updateBattleManu() {
    m_hud->clearHeroIcons();
    m_hud->updateInfo(m_battle->getHeroTeamEntity0()->getAllHeroEntityArray(),
                      m_battle->getHeroTeamEntity1()->getAllHeroEntityArray(),
                      [this](BattleSide side, const PlayerHero& hero) { return makeHeroIcon(side, hero); });
}

HeroBattleIcon* TwoTeamBattleLayer::makeHeroIcon(BattleSide, const PlayerHero& hero) const {
    return HeroBattleIcon::create(HERO_STATE::twoTeams, &hero);
}

void TwoTeamBattleLayer::updateBloodInfo(BattleSide side, int heroId, float health) {
    m_hud->updateBloodInfo(side, heroId, health);
}

void TwoTeamBattleLayer::onHeal(BattleSide side, int heroId, float amount) {
    m_hud->onHeal(side, heroId, amount);
}

void TwoTeamBattleLayer::showSkill(BattleSide side, int heroId, const std::string& skillName) {
    m_hud->showSkill(side, heroId, skillName);
}

void TwoTeamBattleLayer::setDeath(BattleSide side, int heroId) {
    m_hud->setDeath(side, heroId);
}

void TwoTeamBattleLayer::addBuff(BattleSide side, int heroId, BuffNode* buff) {
    m_hud->addBuff(side, heroId, buff);
}

void TwoTeamBattleLayer::removeBuff(BattleSide side, int heroId, BuffNode* buff) {
    m_hud->removeBuff(side, heroId, buff);
}

// ---- The course of the battle

void TwoTeamBattleLayer::update(float dt) {
    if (m_state > State::fight) return;
    if (m_state == State::intro) handleInitShow(dt);
    // Looks ahead by this frame: at 89.99 seconds with a dt of 0.02 the clock would reach 90.01,
    // so time is up. Exactly 90 is still within the fight.
    const bool timeUp = m_state == State::fight && m_fightClock + dt > kFightSeconds;
    const BattleResult result = timeUp && !stepsIntoTimeUp() ? BattleResult::running : m_battle->updateGame(dt);
    // The clock stands still for such a frame.
    if (result == BattleResult::betweenRounds) return;
    if (m_state == State::fight) {
        setFightClock(m_fightClock + dt);
        // Running out of time holds over whatever the battle answered in the same frame.
        if (m_fightClock > kFightSeconds) return onTimeUp();
    }

    if (result == BattleResult::roundOver) onRoundOver();
    if (result == BattleResult::won || result == BattleResult::lost) endWith(result == BattleResult::won);
}

void TwoTeamBattleLayer::handleInitShow(float dt) {
    const bool over = m_intro.update(dt, {m_battle->getHeroTeamEntity0(), m_battle->getHeroTeamEntity1()});
    // The clock keeps the last round's time until the next round's opening begins.
    if (!m_intro.isWaiting()) setFightClock(m_fightClock);
    if (!over) return;
    // Has to come before handleTimeShow(), as showTime() returns at once in any state but
    // countDown.
    enterState(State::countDown);
    handleTimeShow();
}

void TwoTeamBattleLayer::showTime(std::size_t step) {
    // After a way out or the end, the count-down's last step would start the fight again.
    if (m_state != State::countDown) return;
    // Steps 0 to 3 play movements 0, 1, 2 and 4, and each one's end calls showTime() with the next
    // step. Step 4 is past the last and starts the fight.
    if (step == kCountDownMovements.size()) return enterState(State::fight);

    // One glow lasts through all the steps, doubles in size at the last, and goes when
    // enterState() starts the fight.
    if (step == 0) add(kCountDownGlow.play(), windowCenter(), kGlowZ)->setTag(kGlowTag);
    if (step == kCountDownMovements.size() - 1) getChildByTag(kGlowTag)->setScale(2);
    static constexpr std::array kStepEnded{
        &TwoTeamBattleLayer::timeShowCallback0, &TwoTeamBattleLayer::timeShowCallback1,
        &TwoTeamBattleLayer::timeShowCallback2, &TwoTeamBattleLayer::timeShowCallback3};
    static_assert(kStepEnded.size() == kCountDownMovements.size());
    Armature* number =
        kCountDown.playing(kCountDownMovements[step]).playOnce([this, step] { (this->*kStepEnded[step])(); });
    add(number, windowCenter(), kCountDownZ)->setTag(kCountDownTag);
}

void TwoTeamBattleLayer::setFightClock(float seconds) {
    m_fightClock = seconds;
    setLeftBattleTime(kFightSeconds - seconds);
}

/// Whatever comes next, a count-down that is still running has no more to say.
void TwoTeamBattleLayer::enterState(State state) {
    m_state = state;
    removeChildByTag(kCountDownTag);
    removeChildByTag(kGlowTag);
}

void TwoTeamBattleLayer::restartIntro(float wait) {
    enterState(State::intro);
    m_intro.restart(wait);
    // Set directly and not through setFightClock(), so the display is left as it was during the
    // wait.
    m_fightClock = 0;
}

void TwoTeamBattleLayer::endWith(bool won) {
    // Stored before the report, since result screens read it through hasWon(), some of them only
    // when a reply arrives.
    m_won = won;
    // By default a victory is reported in State::ended and a defeat while the state is still
    // fight. Either way the state is ended when this returns, so the next update() cannot report
    // again.
    const bool endedFirst = endsBeforeReport(won);
    if (endedFirst) enterState(State::ended);
    reportEnd(won);
    if (!endedFirst) enterState(State::ended);
}

void TwoTeamBattleLayer::apiFailed(HttpResponse* response) const {
    Reply::offerResend(response);
}

// ---- Leaving

void TwoTeamBattleLayer::backClicked() {
    // Nothing is paused here: the battle can still end while the question is open.
    CommitLayer::CommitOn(tr("STRING_COMPAIGN_RETURN_TIPS"), weakCall(m_hud.get(), &TwoTeamMenuLayer::compaignReturn));
}

void TwoTeamBattleLayer::switchHome() const {
    leaveTo(m_route.home, m_route.homeParams);
}

void TwoTeamBattleLayer::compaignRetun() {
    // Only markLeft() changes the state; switchHome() leaves it alone, so an override can act
    // between the two.
    switchHome();
    markLeft();
}
