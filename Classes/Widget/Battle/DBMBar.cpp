/*
 * Counts a duration down frame by frame on a bar and a label, then reports the end once.
 * CastellanSkillDBM takes pictures and duration from the skill.
 */
#include "Widget/Battle/DBMBar.h"

#include "AI/Skill/SkillTable.h"
#include "Manager/Stores.h"
#include "Model/Battle/SkillInfo.h"
#include "Widget/Battle/BattlePause.h"
#include "Widget/Kit/Build.h"

DBMBar::DBMBar() : Sprite("skill_dbm_bg.png") {
    const float middle = getHeight() / 2;
    m_icon = ui::place(this, Sprite::create(), {0, middle}).z(1);
    m_bar = ui::bar(this, "skill_dbm_bar_2.png", getContentCenter());
    m_caption = ui::place(this, Sprite::create(), getContentCenter()).z(1);
    m_seconds = ui::bitmapLabel(this, "", {getWidth(), middle}).anchor(Anchor::right).scale(0.75f);
    scheduleUpdate();
    followBattlePause(this);
}

void DBMBar::update(float dt) {
    m_elapsed += dt;
    const float left = std::max(m_duration - m_elapsed, 0.0f);
    // With a duration of 8 and 2 elapsed, 6 are left and the bar stands at 75. The test also keeps
    // a duration of 0 from being a divisor.
    m_bar->setPercentage(left > 0 ? left * 100 / m_duration : 0);
    m_seconds->setText(fmt::format("{:.1f}", left));
    if (m_elapsed <= m_duration || !m_onEnd) return;
    // Unscheduled before the call, and nothing follows it, since the callback may remove the bar.
    unscheduleUpdate();
    m_onEnd(this);
}

CastellanSkillDBM* CastellanSkillDBM::create() {
    return make<CastellanSkillDBM>();
}

void CastellanSkillDBM::updateInfo(int castellanSkillId) {
    constexpr int kLastingKinds[] = {20, 30};
    m_skillId = castellanSkillId;
    const int kind = castellanKindOf(castellanSkillId);
    if (!std::ranges::count(kLastingKinds, kind)) return;

    // Kind 20 gives look 2, and so skill_dbm_icon_2.png.
    const int look = kind / 10;
    changeIcon(fmt::format("skill_dbm_icon_{}.png", look));
    changeBar(fmt::format("skill_dbm_bar_{}.png", look));
    changeLabel(fmt::format("skill_dbm_label_{}.png", look));
    const CastellanSkillInfo* skill = masterData()->getCastellanSkillInfo(castellanSkillId);
    if (skill && skill->getSkillValue().size() >= 2) m_duration = skill->getSkillValue()[1];
}
