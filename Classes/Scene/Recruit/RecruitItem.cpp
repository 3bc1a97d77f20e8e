/*
 * Shows one recruited entry as a card with a running countdown, or an empty card, and drops the
 * entry from the store when its time is up. It keeps ids and looks the entry up again when needed,
 * so one that was removed elsewhere just stops the clock.
 */
#include "Scene/Recruit/RecruitItem.h"

#include "Manager/Stores.h"
#include "Model/Hero/RecruitRecords.h"
#include "Scene/Recruit/RecruitRules.h"
#include "Widget/Icon/HeroViewItem.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/CountDown.h"

RecruitItem::RecruitItem()
    : m_card(add(HeroViewItem::create())),
      m_timeLeft(ui::bitmapLabel(this, "", {0, -95}).scale(0.75f).color({255, 198, 0})) {}

void RecruitItem::setInfo(const PlayerRecruit* entry) {
    // Id 0 stands for an empty place, which updateTime skips.
    m_id = entry ? entry->getId() : 0;
    m_monsterId = entry ? entry->getMonsterId() : 0;
    m_timeLeft->setVisible(entry != nullptr);
    if (!entry) return m_card->setEmpty();

    m_card->updateInfo(m_monsterId);
    updateTime();
}

void RecruitItem::updateTime() {
    if (m_id == 0) return;
    const PlayerRecruit* entry = playerData()->getPlayerRecruitById(m_id);
    if (!entry) return ui::stopCountDown(m_timeLeft);
    ui::startCountDown(m_timeLeft, {.secondsLeft = [expiry = expiryOf(*entry)] { return ui::secondsUntil(expiry); },
                                    .onZero = [this] { expire(); },
                                    .interval = 1,
                                    .endsAtOnce = true});
}

void RecruitItem::expire() {
    // An entry that is already gone must not be reported as expired.
    if (!playerData()->getPlayerRecruitById(m_id)) return;
    playerData()->removePlayerRecruitById(m_id);
    // Clears m_id, so it has to follow the removal that uses it.
    setInfo(nullptr);
    if (m_onExpired) m_onExpired();
}
