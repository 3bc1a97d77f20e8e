/*
 * Provides the two dialogs that open over the recruit details: one lists the items still missing
 * along with where to get them, the other asks before an entry is let go. Both build their fixed
 * parts once in the constructor, and updateInfo fills in what depends on the entry. The second
 * holds a pointer to its RecruitDetailLayer and calls disband() on it when the player agrees.
 */
#include "Scene/Recruit/RecruitDetailTips.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Scene/Recruit/RecruitDetailLayer.h"
#include "Scene/Recruit/RecruitRules.h"
#include "Widget/HeroParts.h"
#include "Widget/Kit/Build.h"

namespace {
// Used by both dialogs, which are children of the detail layer, to put them over its other
// children with a lower z.
constexpr int kAboveDetailZ = 300;
/// The narrow look, with no ornament.
constexpr DialogFrame kLackFrame{.picture = frames::kNarrow.picture,
                                 .rise = frames::kNarrow.rise,
                                 .closeInset = frames::kNarrow.closeInset,
                                 .titleOffset = frames::kNarrow.titleOffset};
}  // namespace

RecruitLackTips::RecruitLackTips() : DialogLayer(2) {
    setZOrder(kAboveDetailZ);
    addFrame(kLackFrame);
    ui::paragraph(panel(), tr("STRING_RECRUIT_LACK_TIPS_0"), 18, 370, {34, 512}, GAME_DEFAULT_TIPS_COLOR_1);
    // The rows have a node of their own, so updateInfo can clear them without touching the
    // paragraphs around them.
    m_missingRows = ui::node(panel(), {50, 466});
    ui::paragraph(panel(), tr("STRING_RECRUIT_LACK_TIPS_1"), 18, 380, {34, 384}, GAME_DEFAULT_TIPS_COLOR_1);
    addSources();
    ui::paragraph(panel(), tr("STRING_RECRUIT_LACK_TIPS_10"), 18, 390, {34, 54}, GAME_FLAG_GREEN);
}

void RecruitLackTips::addSources() {
    static constexpr std::tuple<const char*, const char*, const char*> kSources[] = {
        {"image/ui/lack_tips_1.png", "STRING_RECRUIT_LACK_TIPS_2", "STRING_RECRUIT_LACK_TIPS_3"},
        {"image/ui/lack_tips_2.png", "STRING_RECRUIT_LACK_TIPS_4", "STRING_RECRUIT_LACK_TIPS_5"},
        {"image/ui/lack_tips_3.png", "STRING_RECRUIT_LACK_TIPS_6", "STRING_RECRUIT_LACK_TIPS_7"},
        {"image/ui/lack_tips_7.png", "STRING_RECRUIT_LACK_TIPS_8", "STRING_RECRUIT_LACK_TIPS_9"},
    };
    // The rows step down by 74, which puts the four pictures at y 322, 248, 174 and 100, each
    // heading 25 above its text.
    for (float y = 322; const auto& [picture, headingKey, textKey] : kSources) {
        ui::sprite(panel(), picture, {68, y});
        ui::paragraph(panel(), tr(headingKey), 18, 315, {112, y + 25}, GAME_DEFAULT_TIPS_COLOR_3);
        ui::paragraph(panel(), tr(textKey), 18, 315, {112, y});
        y -= 74;
    }
}

void RecruitLackTips::updateInfo(const RecruitCostInfo& cost) {
    m_missingRows->removeAllChildren();
    for (float y = 0; const auto& [itemId, missing] : missingItems(cost)) {
        // An item without a master row is skipped before y moves, so the rows stay 30 apart
        // without a gap.
        if (!masterData()->getItemInfo(itemId)) continue;
        ui::addMissingItem(m_missingRows, itemId, missing, {0, y});
        y -= 30;
    }
}

RecruitDisbandTips::RecruitDisbandTips(RecruitDetailLayer* detail) : DialogLayer(2), m_detail(detail) {
    setZOrder(kAboveDetailZ);
    addAlertPanel({460, 200});
    m_question = ui::label(panel(), "", 20, ui::midline(panel(), 156), GAME_DEFAULT_CONTENT_COLOR_1);
    m_refund = ui::label(panel(), "x0", 20, {}, GAME_FLAG_GREEN);
    ui::lineUpCentered({ui::label(panel(), tr("STRING_RECRUIT_TIPS_3_2"), 20, {}, GAME_DEFAULT_CONTENT_COLOR_1),
                        ui::sprite(panel(), "icon_summon.png", {}), m_refund},
                       ui::midline(panel(), 112), 6);
    ui::button(menu(), "btn_commit.png", ui::midline(panel(), 48, -95), {this, &RecruitDisbandTips::commitTouched});
    ui::button(menu(), "btn_cancel.png", ui::midline(panel(), 48, 95), {this, &RecruitDisbandTips::closeTouched});
}

void RecruitDisbandTips::updateInfo(const std::string& heroName, int refund) {
    m_question->setText(tr("STRING_RECRUIT_TIPS_3_1", heroName));
    m_refund->setText(fmt::format("x{}", refund));
}

void RecruitDisbandTips::closeTouched() {
    AudioManager::playUIOpenEffect();
    deactivate();
}

void RecruitDisbandTips::commitTouched() {
    // Closes the question, with its sound, before the request goes out, so it isn't left open
    // while the reply is pending.
    closeTouched();
    if (m_detail) m_detail->disband();
}
