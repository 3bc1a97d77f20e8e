/*
 * Builds the panel with the player's grade, score, results and progress to the next grade in the
 * guild campaign. The constructor creates the widgets with empty texts, and updateInfo later fills
 * them from the player's standing, so it can run again whenever the standing changes. The results
 * and the hours are two groups under one shared position, and updateInfo shows exactly one of
 * them, depending on whether the campaign is open.
 */
#include "Scene/Guild/Campaign/GuildCompaignPanel.h"

#include "Manager/Stores.h"
#include "Model/Guild/GuildCompaignRecords.h"
#include "Scene/Guild/Campaign/CampaignRules.h"
#include "Widget/Battle/BloodBars.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr Color3 kHintColor{216, 129, 36};
constexpr Color3 kGradeColor{222, 169, 39};
/// Of the caption over the results, and of the one over the hours.
constexpr Vec2 kCaptionPosition{500, 236};

}  // namespace

GuildCompaignPanel::GuildCompaignPanel() : Sprite("image/ui/guild_compaign_bg.jpg") {
    m_grade = addFact("guild_compaign_my_level.png", {36, 206});
    m_score = addFact("guild_compaign_lbl_my_score.png", {36, 156});
    addResults();
    addHours();
    addGradeBar();
}

Label* GuildCompaignPanel::addFact(const char* captionPicture, Vec2 position) {
    const Node* caption = ui::sprite(this, captionPicture, position).anchor(Anchor::left);
    return ui::label(this, "", 24, ui::rightOf(caption, 6)).anchor(Anchor::left);
}

void GuildCompaignPanel::addResults() {
    // Hidden from the start because the hours occupy the same place; updateInfo makes the choice
    // once the state is known.
    m_results = ui::node(this, kCaptionPosition).hidden();
    ui::sprite(m_results, "guild_compaign_lbl_scroe.png", {0, 0});
    const auto addCount = [this](const char* captionPicture, float x) {
        const Node* caption = ui::sprite(m_results, captionPicture, {x, -56});
        return ui::place(m_results, TextLabel::create("", "Helvetica-Bold", 28), ui::rightOf(caption, 8))
            .anchor(Anchor::left);
    };
    m_wins = addCount("guild_compaign_lbl_win.png", -100);
    m_losses = addCount("guild_compaign_loss.png", 70);
    ui::label(m_results, tr("STRING_GUILD_COMPAIGN__TIPS_4"), 20, {0, -134}, kHintColor);
}

void GuildCompaignPanel::addHours() {
    m_hours = ui::node(this, kCaptionPosition);
    ui::sprite(m_hours, "guild_compaign_lbl_time.png", {0, 0});
    ui::label(m_hours, tr("STRING_GUILD_COMPAIGN__TIPS_2"), 24, {0, -56});
    ui::label(m_hours, tr("STRING_GUILD_COMPAIGN__TIPS_3"), 24, {0, -96});
}

void GuildCompaignPanel::addGradeBar() {
    constexpr float kY = 50;
    // The bar has a maximum of 1 and starts at 0, so updateInfo can pass the grade's progress as a
    // plain fraction.
    m_bar = ui::place(
        this, CommonBloodBar::create("guild_compaign_bg_level_2.png", "guild_compaign_bg_level.png", 1, 0), {365, kY});
    m_barGrade = ui::label(this, "", 24, {36, kY}, kGradeColor).anchor(Anchor::left);
    m_nextGrade = ui::label(this, "", 24, {694, kY}, kGradeColor).anchor(Anchor::right);
}

void GuildCompaignPanel::updateInfo(const PlayerGuildCompaign& standing, bool open) {
    // The score is looked up in the grade table, which yields both grade names and the fraction
    // between them, so the texts and the bar agree.
    const auto progress = GradeProgress::of(masterData()->getAllGuildCompaignJudge(), standing.getScore());
    m_grade->setText(progress.grade);
    m_score->setText(std::to_string(standing.getScore()));
    m_barGrade->setText(progress.grade);
    m_nextGrade->setText(progress.nextGrade);
    m_bar->changeHpToValue(progress.fraction);

    m_wins->setText(std::to_string(standing.getWinTimes()));
    // Losses are not read from the record but derived: 10 battles with 7 wins show 3 losses.
    m_losses->setText(std::to_string(standing.getBattleTimes() - standing.getWinTimes()));
    m_results->setVisible(open);
    m_hours->setVisible(!open);
}
