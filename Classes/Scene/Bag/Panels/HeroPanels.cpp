/*
 * Opens hero cards and hero packs. A card is either used at once or, when its hero is owned and
 * the card is not advanced, goes through a warning dialog that sends the request itself. Both
 * paths end in takeResult, which stores the reply and tells the bag what to show; its `warned`
 * argument is the only difference between them. A hero pack sends nothing from here and hands over
 * to the bag's check layer.
 */
#include "Scene/Bag/Panels/HeroPanels.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Bag/HeroCheckLayer.h"
#include "Scene/Hero/HeroRules.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

namespace {

/// The "type" of a used card's reply.
enum class CardResult { newHero = 1, noHero = 2 };

// Shared by the panel and the dialog, since each of them sends its own request and must refuse
// with the same tip.
bool requireHeroRoom() {
    return ui::require(hasRoomForHero(), "STRING_HERO_NUM_TIPS_1");
}

void addHint(Node* panel, const char* textKey) {
    ui::label(panel, tr(textKey), 18, ui::midline(panel, 270), GAME_DEFAULT_TIPS_COLOR_1).wrap(300, HAlign::center);
}

}  // namespace

BagHeroCardLayer::BagHeroCardLayer() : BagItemLayer(Kind::plain, {.unowned = Unowned::stopsAfterName}) {
    addDescription();
    addHint(this, "STRING_BAG_TIPS_12");
    addRightButton("bag_btn_open.png", {this, &BagHeroCardLayer::openTouched})->setPositionX(getWidth() / 2);
}

void BagHeroCardLayer::openTouched() {
    if (!item()) return;
    AudioManager::playUIOpenEffect();
    // Only the first entry of the "hero" list is read, and its id decides whether the player
    // counts as owning the hero.
    const int monsterId = JsonValue::parse(item()->getTypeValue())["hero"][0]["id"].asInt();
    // This comes before the room checks, so an owned hero brings up the warning even when there is
    // no room.
    if (!m_advanced && playerData()->getPlayerHeroMonsterIdSet().contains(monsterId))
        return showBagHeroCardTips(monsterId);
    if (requireHeroRoom() && ui::requireBagRoom()) useItem();
}

// The dialog is created at the first warning and reused afterwards. It is filled before it is
// activated, so it does not appear with the texts of an earlier card.
void BagHeroCardLayer::showBagHeroCardTips(int monsterId) {
    // On the bag, since a child of this panel would slide and scale with it.
    if (!m_warning) ui::lazyChild(m_bag.get(), m_warning, this)->setMainBagLayer(m_bag.get());
    m_warning->updateInfo(monsterId);
    m_warning->activate();
}

// The answer tells whether the reply was accepted, not whether a hero came of it. The dialog
// closes on true and stays open after a refusal.
bool BagHeroCardLayer::takeResult(const char* body, bool warned) {
    const auto reply = Reply::accept(body);
    if (!reply) return false;
    reply->store(keys::playerInfo.withNotices(), keys::playerItemArray.withNotices(), keys::playerBagItemArray);

    // A reply without an integer "monsterId" carries no card result; its records are still stored
    // and the bag refreshed.
    if (reply->get("monsterId").isInt()) {
        const auto result = static_cast<CardResult>(reply->get("type").asInt());
        PlayerHero* hero = reply->record<PlayerHero>("playerHero");
        // A new hero needs both the type and a record. It is handed to the player data before the
        // bag shows it, and kept even when there is no bag to show it on.
        if (result == CardResult::newHero && hero) {
            playerData()->setPlayerHero(hero);
            if (m_bag) m_bag->showHeroCardResult(hero);
        } else if (result == CardResult::noHero && !warned && m_bag) {
            m_bag->showHeroCardResult(reply->get("monsterId").asInt());
        }
    }
    refreshBag();
    return true;
}

BagHeroCardTipsLayer::BagHeroCardTipsLayer(BagHeroCardLayer* cardPanel) : DialogLayer(2), m_cardPanel(cardPanel) {
    addAlertPanel({430, 280});
    m_message = ui::label(panel(), "", 20, ui::belowTop(panel(), 36), GAME_DEFAULT_CONTENT_COLOR_1)
                    .wrap(370, HAlign::center)
                    .anchor(Anchor::top);
    m_coins = addAmount("icon_coin.png", 105);
    m_summons = addAmount("icon_summon.png", 265);
    ui::button(menu(), "btn_commit.png", ui::midline(panel(), 50, -90), {this, &BagHeroCardTipsLayer::commitTouched});
    ui::button(menu(), "btn_cancel.png", ui::midline(panel(), 50, 90), {this, &BagHeroCardTipsLayer::cancelTouched});
}

Label* BagHeroCardTipsLayer::addAmount(const char* icon, float x) {
    const Sprite* picture = ui::sprite(panel(), icon, {x, 125});
    return ui::bitmapLabel(panel(), "", ui::rightOf(picture, 6)).anchor(Anchor::left);
}

// Both amounts depend on the hero's star alone, so two heroes of the same star show the same coins
// and summons. An unknown id leaves the texts unchanged.
void BagHeroCardTipsLayer::updateInfo(int monsterId) {
    const MonsterInfo* hero = masterData()->getMonsterInfo(monsterId);
    if (!hero) return;
    m_message->setText(tr("STRING_BAG_TIPS_11_2", hero->getStar(), hero->getName()));
    m_coins->setText(std::to_string(masterData()->getGainCoin(hero->getStar())));
    m_summons->setText(std::to_string(playerData()->getRecruitDisbandFeedback(hero->getStar())));
}

void BagHeroCardTipsLayer::commitTouched() {
    AudioManager::playUICloseEffect();
    // The warning path left openTouched before its own check for hero room, so it is made here,
    // just before the request.
    if (!requireHeroRoom()) return;
    WebApi::useItem(m_cardPanel->getItemId(),
                    {this, &BagHeroCardTipsLayer::openSuccessed, &BagHeroCardTipsLayer::apiFailed});
}

void BagHeroCardTipsLayer::openSuccessed(const char* body) {
    if (m_cardPanel->takeResult(body, true)) deactivate();
}

HeroPackLayer::HeroPackLayer() : BagItemLayer(Kind::plain, {.unowned = Unowned::countKept}) {
    addDescription();
    addHint(this, "STRING_BAG_TIPS_13");
    m_salePrice = addSaleBox();
    addLeftButton("bag_btn_sold.png", {this, &HeroPackLayer::offerSale});
    addRightButton("bag_btn_open.png", {this, &HeroPackLayer::openTouched});
}

void HeroPackLayer::showItem(const ItemInfo& pack) {
    // This also runs when the panel is refreshed after a pack is spent. At a count of 0 the bag's
    // activated layer is closed, since no pack is left to choose from.
    if (ownedCount(pack.getId()) == 0) m_bag->deactivateActivateLayer();
}

void HeroPackLayer::openTouched() {
    AudioManager::playUIOpenEffect();
    // Passes the id on, so that the check layer knows which pack it is working for.
    if (item()) m_bag->getHeroCheckLayer(getItemId())->activate();
}

// Needs nothing from the dialog and is therefore static; the dialog stays open, and the player can
// commit again or cancel.
void BagHeroCardTipsLayer::apiFailed() {
    Reply::failed();
}
