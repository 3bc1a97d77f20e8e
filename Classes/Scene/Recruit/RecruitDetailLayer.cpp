/*
 * Runs the dialog for one recruit entry, from showing its price to employing it, turning it into a
 * contract or disbanding it. Only the id is kept, in m_recruitId; entry() looks the record up anew
 * each time and gives null once it is gone. Employing sends its request right after the checks,
 * while a contract waits for CommitLayer and disbanding for RecruitDisbandTips, which calls back
 * disband(). All three success handlers store the reply first and then go through finish.
 */
#include "Scene/Recruit/RecruitDetailLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Hero/HeroRules.h"
#include "Scene/Recruit/RecruitDetailTips.h"
#include "Scene/Recruit/RecruitLayer.h"
#include "Scene/Recruit/RecruitProfile.h"
#include "Web/WebApi.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/Kit/CountDown.h"
#include "Widget/Overlay/CommitLayer.h"
#include "Widget/Tips/IconTips.h"

// The profile is made before addCostLine, which hangs the price and the clock on it. recruitLayer
// is used without a null check by replyTo and finish, so it must be set before a request is sent.
RecruitDetailLayer::RecruitDetailLayer(RecruitLayer* recruitLayer) : DialogLayer(1), m_recruitLayer(recruitLayer) {
    addPanel(frames::kWide.picture, frames::kWide.rise);
    addCloseButton(frames::kWide.closeInset);
    m_profile = ui::place(panel(), make<RecruitProfile>(this), panel()->getContentCenter() - Vec2(0, 18));
    addCostLine();
    addButtons();
    m_itemTips = IconTips::addTo(this);
    m_lackTips = ui::place(this, make<RecruitLackTips>());
    m_disbandTips = ui::place(this, make<RecruitDisbandTips>(this));
}

void RecruitDetailLayer::addCostLine() {
    ui::sprite(m_profile, "icon_coin.png", {30, 170}).scale(0.8f);
    m_coins = ui::bitmapLabel(m_profile, "", {50, 170}).anchor(Anchor::left).scale(0.85f);
    ui::sprite(m_profile, "recruit_icon_clock.png", {222, 170});
    m_timeLeft = ui::bitmapLabel(m_profile, "", {240, 170}).anchor(Anchor::left).scale(0.85f).color(GAME_FLAG_RED);
    m_itemRow = ui::node(m_profile, {60, 111});
}

void RecruitDetailLayer::addButtons() {
    // Shares its place with the contract button below; updateInfo shows one of the two.
    m_employButton =
        ui::button(menu(), "recruit_btn_employ.png", {110, 55}, {this, &RecruitDetailLayer::recruitTouched});
    m_contractButton =
        ui::button(menu(), "recruit_btn_create_contract.png", {110, 55}, {this, &RecruitDetailLayer::createContract});
    ui::button(menu(), "recruit_btn_disband.png", {254, 55}, {this, &RecruitDetailLayer::disbandTouched});
}

void RecruitDetailLayer::updateInfo(const PlayerRecruit* entry) {
    if (!entry) return;
    m_recruitId = entry->getId();
    if (const MonsterInfo* monster = masterData()->getMonsterInfo(entry->getMonsterId()))
        m_profile->updateInfo(*monster);

    // Ownership is judged by monster id, so having that hero already, whichever record it is,
    // swaps employing for a contract.
    const bool owned = playerData()->getPlayerHeroMonsterIdSet().contains(entry->getMonsterId());
    m_employButton->setVisible(!owned);
    m_contractButton->setVisible(owned);
    showCost(entry->getMonsterId());
    updateTime();
}

void RecruitDetailLayer::showCost(int monsterId) {
    const RecruitCostInfo* cost = masterData()->getRecruitCostInfo(monsterId);
    // An entry without a cost row is drawn from a blank one instead of being skipped. requirePrice
    // lets the same case pass without payment.
    if (!cost) cost = RecruitCostInfo::create();
    m_coins->setText(std::to_string(cost->getCoin()));
    m_coins->setColor(ui::enoughColor(playerData()->getPlayerInfo()->getCoin() >= cost->getCoin()));

    m_itemRow->removeAllChildren();
    for (int slot = 1; slot <= RecruitCostInfo::kSlots; ++slot) {
        const int itemId = cost->getItemId(slot);
        if (itemId == 0) continue;
        // The place comes from the number of icons already in the row, not from the slot, so empty
        // slots leave no gap: with slots 1 and 3 filled, the icons stand at x 0 and 108.
        ItemIcon* icon = ui::place(m_itemRow, ItemIcon::create(itemId), {108 * m_itemRow->getChildren().size(), 0});
        Sprite* plate = ui::sprite(icon, "icon_count_bg.png", ui::midline(icon, 20)).z(10).tag(100);
        const int need = cost->getItemCount(slot);
        // Owning 3 of 5 reads "3/5" and takes the colour for too few; owning exactly the need
        // counts as enough.
        ui::bitmapLabel(plate, fmt::format("{}/{}", ownedCount(itemId), need), plate->getContentCenter())
            .scale(0.75f)
            .color(ui::enoughColor(ownedCount(itemId) >= need));
        m_itemTips->attach(icon);
    }
}

void RecruitDetailLayer::updateTime() {
    // The entry is looked up at every tick, so one that has vanished from the store counts as 0
    // seconds left and closes the dialog like an expired one.
    const auto secondsLeft = [this] { return entry() ? ui::secondsUntil(expiryOf(*entry())) : 0; };
    const auto expire = [this] {
        m_recruitId = 0;
        deactivate();
    };
    ui::startCountDown(m_timeLeft, {.secondsLeft = secondsLeft, .onZero = expire, .interval = 1, .endsAtOnce = true});
}

/// Its own dialogs go with it: out of sight, they would still take every touch.
void RecruitDetailLayer::deactivate(Object*) {
    m_profile->hideTips();
    m_itemTips->hide();
    m_lackTips->deactivate();
    m_disbandTips->deactivate();
    DialogLayer::deactivate();
}

const PlayerRecruit* RecruitDetailLayer::entry() const {
    return playerData()->getPlayerRecruitById(m_recruitId);
}

// A true result also means that entry() isn't null, which createContract relies on. Coins are
// checked before items, so the dialog of missing items opens only when the coins suffice.
bool RecruitDetailLayer::requirePrice() {
    if (!entry()) return false;
    const RecruitCostInfo* cost = masterData()->getRecruitCostInfo(entry()->getMonsterId());
    if (!cost) return true;
    if (!ui::requireCoins(cost->getCoin())) return false;
    if (missingItems(*cost).empty()) return true;
    m_lackTips->updateInfo(*cost);
    m_lackTips->activate();
    return false;
}

/// The callbacks keep the whole screen alive, since each handler refreshes it.
WebCallbacks RecruitDetailLayer::replyTo(void (RecruitDetailLayer::*handler)(const char*)) {
    // The callbacks' target is the recruit screen while the handler belongs to this class, hence
    // the lambda that calls it on this.
    return {m_recruitLayer, [this, handler](const char* body) { (this->*handler)(body); },
            &RecruitDetailLayer::apiFailed};
}

void RecruitDetailLayer::apiFailed() {
    Reply::failed();
}

void RecruitDetailLayer::recruitTouched() {
    AudioManager::playUIOpenEffect();
    // The price is checked before the room for another hero, so a player short of both hears about
    // the price first.
    if (!requirePrice() || !ui::require(hasRoomForHero(), "STRING_HERO_NUM_TIPS_1")) return;
    recruitGo();
}

void RecruitDetailLayer::recruitGo() {
    WebApi::employ(m_recruitId, replyTo(&RecruitDetailLayer::employSuccessed));
}

void RecruitDetailLayer::employSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Has to come before finish, which refreshes the recruit screen, and before the lookup of the
    // hired hero by id below.
    reply->store(keys::playerInfo, keys::playerHero, keys::playerHeroArray, keys::playerItemArray.withNotices(),
                 keys::playerBagItemArray);
    finish(*reply);
    // Null when the stored heroes don't include the id from the reply; the dialog has closed by
    // then, and just the result view is left out.
    if (const PlayerHero* hired = playerData()->getPlayerHeroById(reply->get("playerHero")["id"].asInt())) {
        m_recruitLayer->showRecruitResult(hired);
    }
    AudioManager::playUIEmployEffect();
}

void RecruitDetailLayer::createContract() {
    AudioManager::playUIOpenEffect();
    if (!requirePrice() || !ui::requireBagRoom()) return;
    const MonsterInfo* monster = masterData()->getMonsterInfo(entry()->getMonsterId());
    if (!monster) return;
    // Nothing is sent yet: createRequest runs only as the callback of this confirmation.
    CommitLayer::CommitOn(tr("STRING_HERO_TIPS_1", monster->getStar(), monster->getName()),
                          weakCall(this, &RecruitDetailLayer::createRequest));
}

void RecruitDetailLayer::createRequest() {
    WebApi::createContract(m_recruitId, replyTo(&RecruitDetailLayer::createSuccessed));
}

void RecruitDetailLayer::createSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerInfo, keys::playerItemArray.withNotices(), keys::playerBagItemArray);
    finish(*reply);
}

void RecruitDetailLayer::disbandTouched() {
    AudioManager::playUIOpenEffect();
    // Disbanding costs nothing, so the entry itself is checked here instead of through
    // requirePrice.
    const MonsterInfo* monster = entry() ? masterData()->getMonsterInfo(entry()->getMonsterId()) : nullptr;
    if (!monster) return;
    m_disbandTips->activate();
    m_disbandTips->updateInfo(monster->getName(), disbandRefund(*entry()));
}

void RecruitDetailLayer::disband() {
    WebApi::disbandRecruit(m_recruitId, replyTo(&RecruitDetailLayer::disbandSuccessed));
}

void RecruitDetailLayer::disbandSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    storeDisbandPlayerInfo(*reply);
    finish(*reply);
}

void RecruitDetailLayer::finish(const Reply& reply) {
    // The id is taken from the reply because the countdown may have set m_recruitId to 0 while the
    // request was under way. The entry is removed before the screen is refreshed, or it would be
    // listed once more.
    playerData()->removePlayerRecruitById(reply.get("playerRecruitId").asInt());
    m_recruitLayer->updateInfo();
    m_recruitLayer->updateRecuitItem(true);
    deactivate();
}
