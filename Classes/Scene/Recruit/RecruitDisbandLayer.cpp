/*
 * Shows the player's recruited heroes as a grid of cards to tap, keeps the ids of the marked ones
 * in a set and sends them in one request. Each activation empties the set and rebuilds the cards
 * from the store, so nothing carries over from the last opening. Marks change only in toggle,
 * which keeps the set, the picture and the refund in step. An accepted reply removes the entries
 * from the store first, then refreshes the recruit screen from it and closes the dialog.
 */
#include "Scene/Recruit/RecruitDisbandLayer.h"

#include <fmt/ranges.h>

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Recruit/RecruitLayer.h"
#include "Web/WebApi.h"
#include "Widget/Icon/LittleHeroViewItem.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

namespace {

constexpr int kColumns = 5;
constexpr float kSpacing = 126;
constexpr int kBestStarSelectedAtFirst = 4;
constexpr int kMarkTag = 100;

}  // namespace

RecruitDisbandLayer::RecruitDisbandLayer(RecruitLayer* recruitLayer) : DialogLayer(1), m_recruitLayer(recruitLayer) {
    DialogFrame frame = frames::kList;
    frame.picture = "image/ui/common_bg_5.png";
    addFrame(frame);

    Label* caption =
        ui::label(panel(), tr("STRING_RECRUIT_TIPS_7"), 18, {54, 372}, GAME_DEFAULT_TIPS_COLOR_1).anchor(Anchor::left);
    const Sprite* icon = ui::sprite(panel(), "icon_summon.png", ui::rightOf(caption, 40));
    m_refund = ui::bitmapLabel(panel(), "x0", icon->getPosition() + Vec2(25, 0)).anchor(Anchor::left);
    m_cards = ui::node(panel());
    ui::button(menu(), "btn_commit.png", ui::midline(panel(), 62), {this, &RecruitDisbandLayer::commitTouched});
}

void RecruitDisbandLayer::activate(Object*) {
    DialogLayer::activate();
    updateInfo();
    // Comes after updateInfo, because toggle finds each card by its tag and so needs the cards in
    // place.
    selectDefault();
}

void RecruitDisbandLayer::updateInfo() {
    m_cards->removeAllChildren();
    m_selected.clear();
    const Vec2 first = ui::midline(panel(), 286, ui::centeredOffset(0, kColumns, kSpacing));
    for (int index = 0; const PlayerRecruit* entry : playerData()->getPlayerRecruitArray()) {
        const Vec2 position = ui::gridPosition(index++, kColumns, first, {kSpacing, kSpacing});
        LittleHeroViewItem* card = ui::place(m_cards, LittleHeroViewItem::create(), position).tag(entry->getId());
        card->updateInfo(entry->getMonsterId(), false);
        // The tap keeps the id, not the entry, so it holds no pointer to a record that may leave
        // the store.
        onTap(card, [this, entryId = entry->getId()] { toggle(entryId); });
    }
}

void RecruitDisbandLayer::selectDefault() {
    for (const PlayerRecruit* entry : playerData()->getPlayerRecruitArray()) {
        const MonsterInfo* monster = masterData()->getMonsterInfo(entry->getMonsterId());
        // A 4-star hero is selected and a 5-star one is not. A hero without master data stays
        // unselected.
        if (monster && monster->getStar() <= kBestStarSelectedAtFirst) toggle(entry->getId());
    }
    // When no entry qualifies, toggle has not run, and the label would still show the refund of
    // the last opening.
    calcSummon();
}

void RecruitDisbandLayer::toggle(int entryId) {
    Node* card = m_cards->getChildByTag(entryId);
    // The insertion doubles as the test: it fails when the id is already selected, and then the
    // tap deselects.
    if (m_selected.insert(entryId).second) {
        ui::sprite(card, "recruit_select.png").z(-1).tag(kMarkTag);
    } else {
        m_selected.erase(entryId);
        card->removeChildByTag(kMarkTag);
    }
    calcSummon();
}

void RecruitDisbandLayer::calcSummon() {
    int total = 0;
    for (const int entryId : m_selected) {
        // An id whose entry has since left the store adds nothing.
        if (const PlayerRecruit* entry = playerData()->getPlayerRecruitById(entryId)) total += disbandRefund(*entry);
    }
    m_refund->setText(fmt::format("x{}", total));
}

// The set is ordered, so selecting 12 and then 7 sends "7,12". An empty selection stops before the
// request.
void RecruitDisbandLayer::commitTouched() {
    AudioManager::playUIOpenEffect();
    if (!ui::require(!m_selected.empty(), "STRING_RECRUIT_TIPS_8")) return;
    // The screen is the target, since the reply refreshes it.
    WebApi::disbandRecruits(
        fmt::format("{}", fmt::join(m_selected, ",")),
        {m_recruitLayer, [this](const char* body) { disbandSuccessed(body); }, &RecruitDisbandLayer::apiFailed});
}

void RecruitDisbandLayer::apiFailed() {
    Reply::failed();
}

void RecruitDisbandLayer::disbandSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // The reply decides which entries go, not the local selection.
    for (const int entryId : reply->get("playerRecruitIds").asInts()) playerData()->removePlayerRecruitById(entryId);
    storeDisbandPlayerInfo(*reply);
    m_recruitLayer->updateInfo();
    m_recruitLayer->updateRecuitItem(true);
    deactivate();
}
