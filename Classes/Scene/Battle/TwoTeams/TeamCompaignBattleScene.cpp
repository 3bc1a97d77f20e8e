/*
 * Drives a match by running the base layer's intro, count-down and fight again for each round. The
 * match entity keeps the round and the wins, from which this layer picks the banner, the score and
 * the meaning of a time-out. Between rounds the layer waits in the intro while a round result is
 * open, and that result calls back to bring on the next teams. Only the end of the match goes to
 * the web API, whose reply opens the final result.
 */
#include "Scene/Battle/TwoTeams/TeamCompaignBattleScene.h"

#include "Manager/Reply.h"
#include "Scene/Battle/TwoTeams/SwitchLayer.h"
#include "Scene/Battle/TwoTeams/TeamCompaignResultLayer.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr int kLastRound = 3;
constexpr int kLossesThatDecide = 2;
constexpr float kRoundBannerSeconds = 1.5f;
/// The round's result stays for five seconds of these.
constexpr float kSecondsBetweenRounds = 5.6f;
}  // namespace

Scene* TeamCompaignBattleScene::scene(TeamCompaignBattleEntity* battle, int oppServerId) {
    return make<TeamCompaignBattleLayer>(battle, oppServerId)->addTo(make<TeamCompaignBattleScene>());
}

TeamCompaignBattleLayer::TeamCompaignBattleLayer(TeamCompaignBattleEntity* match, int oppServerId)
    : TwoTeamBattleLayer(match, {SceneIdentifier::teamCampaignBattle, SceneIdentifier::teamCampaign}), m_match(match),
      m_oppServerId(oppServerId) {
    menuLayer()->setScore(0, 0);
    for (int round = 1; round <= kLastRound; ++round) {
        m_roundBanners[round - 1] =
            ui::sprite(this, fmt::format("team_compaign_lbl_round_{}.png", round), windowCenter()).z(1000).hidden();
    }
}

void TeamCompaignBattleLayer::handleTimeShow() {
    Sprite* banner = m_roundBanners[std::clamp(m_match->getRound(), 1, kLastRound) - 1];
    banner->setVisible(true);
    // If the player leaves while the banner is up, showTime() does nothing, as the state is no
    // longer countDown.
    banner->runAction(sequence(delay(kRoundBannerSeconds), hideSelf(), call([this] { showTime(0); })));
}

void TeamCompaignBattleLayer::onTimeUp() {
    // The round that ran out counts as lost. In round 2 without a win this gives 2 and the match
    // is over; in round 2 with one win it gives 1 and a third round follows.
    const int losses = m_match->getRound() - m_match->getWinTimes();
    losses >= kLossesThatDecide ? endWith(false) : onRoundOver();
}

void TeamCompaignBattleLayer::onRoundOver() {
    // Comes before nextRound(), because the score is taken from the round just played.
    showScore();
    m_match->nextRound();
    restartIntro(kSecondsBetweenRounds);
    m_match->isWin() ? TeamCompaignResultLayer::RoundSuccess(this) : TeamCompaignResultLayer::RoundFail(this);
}

void TeamCompaignBattleLayer::showSwithLayer() {
    if (hasLeft()) return;
    SwitchLayer* round = SwitchLayer::createWithRound(m_match);
    if (Scene* running = Director::shared().getRunningScene()) running->addChild(round);
}

void TeamCompaignBattleLayer::showScore() {
    menuLayer()->setScore(m_match->getRound(), m_match->getWinTimes());
}

void TeamCompaignBattleLayer::reportEnd(bool won) {
    showScore();
    WebApi::endTeamCompaignBattle(
        won, {this, &TeamCompaignBattleLayer::endBattleSuccessed, &TeamCompaignBattleLayer::apiFailed});
}

void TeamCompaignBattleLayer::endBattleSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerTeamCompaign);
    if (hasLeft()) return;
    const int scoreChange = reply->get("addScore").asInt();
    hasWon() ? TeamCompaignResultLayer::TeamCompaignResultSucceedOn(this, scoreChange)
             : TeamCompaignResultLayer::TeamCompaignResultFailOn(this, scoreChange);
}
