/*
 * Fills the shared ranking and rules dialogs with what belongs to this mode. The ranking is set up
 * entirely by the options handed to its base, among them the request, the reply key and the
 * function that stores the player's own score. The rules page is written from top to bottom in the
 * constructor, which puts the grade table on it twice, first with scores alone and then with
 * rewards.
 */
#include "Scene/TeamCampaign/TeamCompaignDialogs.h"

#include "Manager/Stores.h"
#include "Model/Item/EquipmentRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Mode/TeamCompaignRecords.h"
#include "Scene/Shared/Ladder/Grades.h"
#include "Util/Codes.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {

// The %d takes the number of a text: 1 stands under the first heading, 2 to 8 under the second,
// and 9 closes the page. Numbers 10 to 13 are the column headings of the grade table and are asked
// for by their full keys.
constexpr const char* kRuleKey = "STRING_TEAM_COMPAIGN_RULE_TIPS_%d";
constexpr float kLineHeight = 20;
constexpr float kTextWidth = 350;

/// The narrow frame with the title further right.
constexpr DialogFrame kRulesFrame = [] {
    DialogFrame frame = frames::kNarrow;
    frame.titleOffset.x = 130;
    return frame;
}();

void storeOwnScore(int score) {
    PlayerTeamCompaign* standing = playerData()->getPlayerTeamCompaign();
    // Without a stored standing the score is dropped; no record is made up for it.
    if (!standing) return;
    standing->setScore(score);
    playerData()->setPlayerTeamCompaign(standing, false);
}

// Empty for a grade without a second reward, for a kind other than item or equipment, and for an
// id that the master data does not know. The table then keeps its line with a blank prize.
std::string secondRewardName(const TeamCompaignJudge& grade) {
    if (grade.getItemId2() < 1) return {};
    if (grade.getItemType2() == GoodsKind::item) {
        if (const ItemInfo* item = masterData()->getItemInfo(grade.getItemId2())) return item->getName();
    } else if (grade.getItemType2() == GoodsKind::equipment) {
        if (const EquipmentInfo* piece = masterData()->getEquipmentInfo(grade.getItemId2())) return piece->getName();
    }
    return {};
}

Node* heading(const char* key) {
    return KrLabelTTF::create(tr(key), 18);
}

Node* figure(const std::string& text) {
    Label* label = BitmapLabel::create(text, ui::kUiFont);
    label->setScale(0.85f);
    label->setColor(GAME_FLAG_GREEN);
    return label;
}

}  // namespace

TeamCompaignRankLayer::TeamCompaignRankLayer()
    : CrossServerRankLayer({.prefix = "team_compaign",
                            .gradeHeading = "team_compaign_lbl_level_red.png",
                            .gradeColor = {223, 170, 38},
                            .gradeName = getTeamCompaignJudgeName,
                            .request = WebApi::getTeamCompaignTop100,
                            .replyKey = "playerTeamCompaignRankArray",
                            .storeOwnScore = storeOwnScore,
                            .rowRise = 2,
                            .ornament = false}) {}

TeamCompaignRuleLayer::TeamCompaignRuleLayer()
    : RulesDialog(0, "team_compaign_lbl_rule_title.png", {360, 430}, 30, kRulesFrame) {
    // The page is written in lines of 20 from its very top, and is as tall as its lines.
    page()->clear();
    page()->useLines(kLineHeight);
    page()->setTextWidth(kTextWidth);
    page()->addHeading("team_compaign_lbl_reward_send.png");
    page()->addTexts(kRuleKey, 1, 1);
    page()->addHeading("team_compaign_lbl_rule.png");
    page()->addTexts(kRuleKey, 2, 8);
    page()->addHeading("team_compaign_lbl_judge_score.png");
    addGradeTable(false);
    page()->addHeading("team_compaign_lbl_reward.png");
    addGradeTable(true);
    page()->addTexts(kRuleKey, 9, 9);
}

void TeamCompaignRuleLayer::addGradeTable(bool withRewards) {
    // Takes all four nodes in either case, but puts the last two on the page only with rewards:
    // two columns at x 32 and 130, or four with 230 and 320 added.
    const auto addLine = [this, withRewards](Node* name, Node* scores, Node* medals, Node* prize, Vec2 anchor) {
        std::vector<ScrollColumn::Cell> cells = {{name, 32}, {scores, 130}};
        if (withRewards) cells.insert(cells.end(), {{medals, 230}, {prize, 320}});
        page()->addRow(cells, kLineHeight, anchor);
    };
    addLine(heading("STRING_TEAM_COMPAIGN_RULE_TIPS_10"), heading("STRING_TEAM_COMPAIGN_RULE_TIPS_11"),
            heading("STRING_TEAM_COMPAIGN_RULE_TIPS_12"), heading("STRING_TEAM_COMPAIGN_RULE_TIPS_13"), Anchor::center);
    // A grade's figures stand centred on their x and hang from the top of their line.
    for (const TeamCompaignJudge* grade : masterData()->getAllTeamCompaignJudge()) {
        addLine(figure(grade->getJudge()), figure(grade->getScore()), figure(std::to_string(grade->getItemCount1())),
                KrLabelTTF::create(secondRewardName(*grade), 16), Anchor::top);
    }
}
