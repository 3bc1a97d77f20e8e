/*
 * Shows the two kinds of result in a team campaign match. A round result counts down on its own
 * and hands control back to the battle layer, which brings on the next teams, and then removes
 * itself. The match result is built from the score change in the server's reply, the player's
 * standing and the reward tables of the master data.
 */
#include "Scene/Battle/TwoTeams/TeamCompaignResultLayer.h"

#include "Manager/Stores.h"
#include "Model/Mode/TeamCompaignRecords.h"
#include "Scene/Battle/TwoTeams/TeamCompaignBattleScene.h"
#include "Scene/Shared/Ladder/Grades.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/RewardRow.h"

namespace {

constexpr Color4 kRoundShade{6, 3, 2, 100};
constexpr float kFigureSize = 30;

}  // namespace

// ---- A round

void TeamCompaignRoundLayer::RoundSuccess(TeamCompaignBattleLayer* battle) {
    make<TeamCompaignRoundLayer>(battle, true)->show();
}

void TeamCompaignRoundLayer::RoundFail(TeamCompaignBattleLayer* battle) {
    make<TeamCompaignRoundLayer>(battle, false)->show();
}

TeamCompaignRoundLayer::TeamCompaignRoundLayer(TeamCompaignBattleLayer* battle, bool won)
    : BattleResultLayer(battle->getScreen(), kRoundShade), m_battle(battle) {
    if (won) {
        addGlow(110);
        jumpIn(ui::sprite(this, "battle_result_win.png"), 110);
    } else {
        addDefeatBanner("battle_fail_flag.png", at(0, 200), 100);
    }
    ui::button(menu(), "team_compaign_btn_next.png", at(0, -100), {this, &TeamCompaignRoundLayer::nextTouched});
    m_clock = ui::label(this, std::to_string(m_secondsLeft), 40, at(0, -200));
    // The label starts at 5 and changes once a second to 4, 3, 2 and 1; the fifth call starts the
    // round instead of showing 0.
    schedule(&TeamCompaignRoundLayer::countDown, 1.0f);
}

void TeamCompaignRoundLayer::countDown() {
    if (--m_secondsLeft == 0) return beginNextRound();
    m_clock->setText(std::to_string(m_secondsLeft));
}

void TeamCompaignRoundLayer::nextTouched() {
    // The battle is still waiting out its pause between rounds, which was set to outlast the full
    // five seconds. Without this, pressing the button early would bring the teams on but leave the
    // opening waiting. When the clock runs out by itself, the short rest of the pause is left to
    // run.
    m_battle->resetDelay();
    beginNextRound();
}

void TeamCompaignRoundLayer::beginNextRound() {
    m_battle->showSwithLayer();
    removeFromParent();
}

// ---- The match

void TeamCompaignResultLayer::TeamCompaignResultSucceedOn(TwoTeamBattleLayer* battle, int scoreChange) {
    make<TeamCompaignResultLayer>(battle, true, scoreChange)->show();
}

void TeamCompaignResultLayer::TeamCompaignResultFailOn(TwoTeamBattleLayer* battle, int scoreChange) {
    make<TeamCompaignResultLayer>(battle, false, scoreChange)->show();
}

TeamCompaignResultLayer::TeamCompaignResultLayer(TwoTeamBattleLayer* battle, bool won, int scoreChange)
    : TwoTeamResultLayer(battle, Entrance::fromNothing) {
    jumpIn(ui::sprite(this, bannerOf(won)), kBannerHeight);
    // Set before addGrade() and addGain(), which both place their pictures and figures on it.
    m_panel = ui::sprite(this, "team_compaign_result_bg.png", at(0, -100));
    addGrade();
    addGain(won, scoreChange);
}

void TeamCompaignResultLayer::addGrade() {
    ui::sprite(m_panel, "team_compaign_lbl_current_level.png", {115, 330});
    // The battle layer stores the reply before it makes this screen, so the standing is read after
    // that update. Without a standing only the caption is shown.
    const PlayerTeamCompaign* standing = playerData()->getPlayerTeamCompaign();
    if (!standing) return;
    const std::string grade = getTeamCompaignJudgeName(standing->getScore());
    addFigure(m_panel, grade, kFigureSize, {195, 330}, colorOf(true));
    addRewards(masterData()->getTeamCompaignJudge(grade), {100, 250}, 250, 70);
}

void TeamCompaignResultLayer::addGain(bool won, int scoreChange) {
    constexpr Vec2 kScorePlace{145, 90};
    ui::sprite(m_panel, won ? "team_compaign_lbl_success.png" : "team_compaign_lbl_fail.png", {115, 160});
    ui::sprite(m_panel, "team_compaign_lbl_result_score.png", {95, 90});
    // The sign is always written: 12 becomes "+12", -8 stays "-8" and 0 becomes "+0".
    addFigure(m_panel, fmt::format("{:+}", scoreChange), kFigureSize, kScorePlace, colorOf(won));
    const int row = won ? TeamCompaignGain::won : TeamCompaignGain::lost;
    // The pictures start at x 275 and 435, each with its count 40 further right, at 315 and 475.
    addRewards(masterData()->getTeamCompaignGain(row), kScorePlace + Vec2(130, 0), 160, 40);
}

void TeamCompaignResultLayer::addRewards(const TwoGoodsReward* reward, Vec2 first, float step, float countOffset) {
    // A grade or row without a reward entry adds nothing.
    if (!reward) return;
    const Goods slots[] = {{reward->getItemType1(), reward->getItemId1(), reward->getItemCount1()},
                           {reward->getItemType2(), reward->getItemId2(), reward->getItemCount2()}};
    for (int i = 0; i < std::ssize(slots); ++i) {
        // An id below 1 marks an empty slot. The place follows the slot's index, so an empty first
        // slot leaves a gap and the second picture does not move up.
        if (slots[i].id < 1) continue;
        const Vec2 place = first + Vec2(step * i, 0);
        ui::remotePicture(m_panel, ui::goodsPicture(slots[i]), place);
        addFigure(m_panel, fmt::format("x{}", slots[i].count), kFigureSize, place + Vec2(countOffset, 0), GAME_WHITE);
    }
}
