/*
 * Draws the board for one kind of recruit and works out on each tick whether a free use is ready,
 * still cooling down or due for a refill. The screen passes in star range and points, calls
 * updateTime every second and reads isFree when the button is tapped.
 */
#include "Scene/Recruit/RecruitKindPanel.h"

#include "Manager/Stores.h"
#include "Model/Player/PlayerRecord.h"
#include "Scene/Recruit/RecruitRules.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"

RecruitKindPanel::RecruitKindPanel(int kind) : Sprite("recruit_bg_btn.png"), m_kind(kind) {
    // Kinds count from 1, so the colour is taken at kind - 1.
    constexpr Color3 kStarColors[kRecruitKinds] = {{255, 253, 81}, {145, 240, 236}, {254, 203, 220}};
    ui::sprite(this, fmt::format("recruit_recruit_{}.png", kind), ui::belowTop(this, 10)).anchor(Anchor::top);
    m_starRange = ui::bitmapLabel(this, "", ui::midline(this, 152)).color(kStarColors[kind - 1]);
    m_status = ui::bitmapLabel(this, "", {}).scale(0.85f);
    m_count = ui::bitmapLabel(this, "", {}).scale(0.85f);

    m_cost = ui::bitmapLabel(this, std::to_string(recruitCost(kind)), {}).scale(0.85f);
    ui::lineUpCentered({ui::bitmapLabel(this, tr("STRING_COST") + " ", {}).scale(0.85f),
                        ui::sprite(this, "icon_summon.png", {}).scale(0.8f), m_cost},
                       ui::midline(this, 96), 4);
}

void RecruitKindPanel::showStarRange(int lowest, int highest) {
    m_starRange->setText(tr("STRING_RECRUIT_TIPS_5", lowest, highest));
}

void RecruitKindPanel::showAffordable(int summonPoints) {
    // Points equal to the price are enough.
    m_cost->setColor(ui::enoughColor(summonPoints >= recruitCost(m_kind)));
}

bool RecruitKindPanel::updateTime() {
    const PlayerRecord* record = playerData()->getPlayerRecord();
    // Without a record the board stays as it is, and true lets the tick go on to the other kinds.
    if (!record) return true;
    const FreeRecruit free = FreeRecruit::of(m_kind, *record, Util::getCurrentTime());
    // Texts and m_free keep their last values until a later tick finds the refill done.
    if (free.state == FreeRecruit::State::refillDue) {
        PlayerRecord::adjustDate();
        return false;
    }

    // A tap reads this flag, so it is as fresh as the last tick.
    m_free = free.state == FreeRecruit::State::ready;
    if (m_free) {
        // With 2 of 5 uses left the count reads "2/5".
        showFreeUse(tr("STRING_FREE"), GAME_FLAG_GREEN, fmt::format("{}/{}", free.usesLeft, free.usesInAll),
                    GAME_WHITE);
    } else {
        showFreeUse(Util::getFormatTimeStr(free.secondsLeft), GAME_WHITE, tr("STRING_RECRUIT_TIPS_2"), GAME_FLAG_GREEN);
    }
    return true;
}

void RecruitKindPanel::showFreeUse(const std::string& status, Color3 statusColor, const std::string& count,
                                   Color3 countColor) {
    m_status->setText(status);
    m_status->setColor(statusColor);
    m_count->setText(count);
    m_count->setColor(countColor);
    // Both texts change width with their content, so the pair is centred again each time.
    ui::lineUpCentered({m_status, m_count}, ui::midline(this, 124), 8);
}
