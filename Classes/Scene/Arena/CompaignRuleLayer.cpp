/*
 * Shows the arena's rules below the daily reward for a rank. The constructor writes the rules once
 * and leaves the rank and the four amounts empty. updateInfo fills those in, and may be called
 * again whenever the rank changes.
 */
#include "Scene/Arena/CompaignRuleLayer.h"

#include "Manager/Stores.h"
#include "Model/Mode/ArenaRecords.h"
#include "Widget/Kit/Build.h"

CompaignRuleLayer::CompaignRuleLayer()
    : RulesDialog(0, "compaign_label_rule.png", {350, 330}, 30, frames::kNarrow.withoutOrnament()) {
    m_rank = ui::paragraph(panel(), "", 18, 350, {50, 478}, GAME_DEFAULT_TIPS_COLOR_1);
    m_medals = addReward("icon_medal.png", 0);
    m_coins = addReward("icon_coin.png", 1);
    m_summons = addReward("icon_summon.png", 2);
    m_diamonds = addReward("icon_diamond.png", 3);
    raiseControlsAfterPopIn();
    // The first heading stands 50 below the page's top.
    page()->addGap(30);
    // The texts are numbered on across the sections, so adding one to an earlier section shifts
    // the bounds of those after it.
    addSection(1, 1, 7);
    addSection(2, 8, 10);
    addSection(3, 11, 14);
}

Label* CompaignRuleLayer::addReward(const char* icon, int place) {
    const Vec2 position = ui::gridPosition(place, 2, {80, 428}, {170, 40});
    ui::sprite(panel(), icon, position);
    // Starts 26 to the right of the icon's position and grows away from it.
    return ui::bitmapLabel(panel(), "", position + Vec2(26, 0)).anchor(Anchor::left);
}

void CompaignRuleLayer::addSection(int number, int firstText, int lastText) {
    page()->addHeading(fmt::format("compaign_label_rule_{}.png", number), 30);
    page()->addTexts("STRING_COMPAIGN_RULE_TIPS_%d", firstText, lastText);
    page()->addGap(10);
}

void CompaignRuleLayer::updateInfo(int rank) {
    m_rank->setText(tr("STRING_COMPAIGN_RULE_TIPS", rank));
    const CompaignRankReward* reward = masterData()->getCompaignRankRewardByRank(rank);
    // Takes the getter as a member pointer, so the four amounts share one null test. A medal count
    // of 200 shows as "x200"; a rank without a reward shows dashes in all four places.
    const auto amount = [reward](int (CompaignRankReward::*column)() const) {
        return reward ? fmt::format("x{}", (reward->*column)()) : "---";
    };
    m_medals->setText(amount(&CompaignRankReward::getMedal));
    m_coins->setText(amount(&CompaignRankReward::getCoin));
    m_summons->setText(amount(&CompaignRankReward::getSummon));
    m_diamonds->setText(amount(&CompaignRankReward::getDiamond));
}
