/*
 * Tells the player which item is lacking and how many, between fixed texts on four sources of
 * cards. The constructor lays out what stays the same, and `updateInfo` refills only the row on
 * the plate, so one dialog serves for item after item.
 */
#include "Scene/Hero/HeroLackTips.h"

#include "Widget/HeroParts.h"
#include "Widget/Kit/Build.h"

HeroLackTips::HeroLackTips() : DialogLayer(2) {
    addFrame(frames::kNarrow);
    ui::paragraph(panel(), tr("STRING_SKILL_LACK_TIPS_0"), 18, 370, {34, 510}, GAME_DEFAULT_TIPS_COLOR_1);
    Sprite* plate = ui::sprite(panel(), "lack_info_bg.png", ui::midline(panel(), 456));
    ui::sprite(plate, "lack_info_icon.png", {28, plate->getHeight() / 2});
    // Holds nothing permanent, because `updateInfo` removes all its children.
    m_missingRow = ui::node(plate, {60, plate->getHeight() / 2});
    ui::paragraph(panel(), tr("STRING_SKILL_LACK_TIPS_1"), 18, 380, {34, 418}, GAME_DEFAULT_TIPS_COLOR_1);
    addSources();
    ui::paragraph(panel(), tr("STRING_SKILL_LACK_TIPS_6"), 18, 390, {34, 80}, GAME_FLAG_GREEN);
    ui::paragraph(panel(), tr("STRING_SKILL_LACK_TIPS_7"), 18, 390, {34, 54}, GAME_FLAG_GREEN);
}

void HeroLackTips::addSources() {
    static constexpr std::tuple<const char*, const char*, const char*> kSources[] = {
        {"image/ui/lack_tips_4.png", "hero_label_1.png", "STRING_SKILL_LACK_TIPS_2"},
        {"image/ui/lack_tips_5.png", "hero_label_2.png", "STRING_SKILL_LACK_TIPS_3"},
        {"image/ui/lack_tips_6.png", "hero_label_3.png", "STRING_SKILL_LACK_TIPS_4"},
        {"image/ui/lack_tips_7.png", "hero_label_4.png", "STRING_SKILL_LACK_TIPS_5"},
    };
    // Each source takes 76 of height, so the rows stand at 354, 278, 202 and 126, above the
    // closing texts at 80 and 54.
    for (float y = 354; const auto& [picture, heading, textKey] : kSources) {
        ui::sprite(panel(), picture, {68, y});
        ui::sprite(panel(), heading, {112, y + 16}).anchor(Anchor::left);
        ui::paragraph(panel(), tr(textKey), 18, 315, {112, y});
        y -= 76;
    }
}

void HeroLackTips::updateInfo(int itemId, int missing) {
    // Without this, a second call would draw its item over the first.
    m_missingRow->removeAllChildren();
    ui::addMissingItem(m_missingRow, itemId, missing, {0, 0});
}
