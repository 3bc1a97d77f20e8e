/*
 * Uses consumables, and uses or takes apart fate stones. A consumable is told apart by the effect
 * id in its type value, which leads to the potion layer, to a plain use or to nothing. A fate
 * stone first passes checks on level and on the stone already active; replacing an active stone or
 * taking one apart also needs the player's consent in a dialog before the request is sent.
 * Successful replies are stored before the bag, panel or scene changes.
 */
#include "Scene/Bag/Panels/UsePanels.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Hero/HeroRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Bag/BagRules.h"
#include "Scene/Hero/HeroRules.h"
#include "Scene/Hero/HeroScene.h"
#include "Scene/Transition/TransitionScene.h"
#include "Web/WebApi.h"
#include "Widget/HeroParts.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/Overlay/AlertLayer.h"
#include "Widget/Overlay/CommitLayer.h"

namespace {

constexpr int kExpPotionEffect = 5;

// Each name is followed by a space, the last one too, so two heroes give "A B " and none gives an
// empty text.
std::string neededHeroes(const DestinyInfo& destiny) {
    std::string names;
    for (const ui::DestinyHero& hero : ui::destinyHeroes(destiny)) names += hero.name + ' ';
    return names;
}

}  // namespace

BagConsumableLayer::BagConsumableLayer() : BagItemLayer(Kind::plain) {
    addDescription();
    addSale();
    addRightButton("bag_btn_use.png", {this, &BagConsumableLayer::useTouched});
}

void BagConsumableLayer::useTouched() {
    AudioManager::playUIOpenEffect();
    if (!item()) return;
    // Nothing is sent for an item of which the player holds none; the alert ends the touch.
    if (ownedCount(getItemId()) == 0) return AlertLayer::AlertOn("Data Error ! Please Logout!");

    // An id of 5 opens the potion layer and spends nothing yet, an id of 3 uses the item at once,
    // and 0 does nothing.
    const int effect = JsonValue::parse(item()->getTypeValue())["id"].asInt();
    if (effect == kExpPotionEffect) {
        m_bag->activateExpPotionLayer(getItemId());
    } else if (effect != 0) {
        useItem();
    }
}

BagFateLayer::BagFateLayer()
    : BagItemLayer(Kind::workshop, {.ownedColor = GAME_FLAG_GREEN}), m_content(ui::node(this, {0, 370})) {
    addLeftButton("fate_stone_btn_resolve.png", {this, &BagFateLayer::disassembleTouched});
    addRightButton("fate_stone_btn_use.png", {this, &BagFateLayer::useTouched});
}

void BagFateLayer::showItem(const ItemInfo& stone) {
    m_content->removeAllChildren();
    ui::label(m_content, tr("STRING_FATE_TIPS_0", stone.getName()), 20, {100, 40}, textColor()).anchor(Anchor::topLeft);
    // The step is taken for each id, even one without a master row, so a missing destiny leaves
    // its gap and the rest keep their places.
    for (float y = 0; const int destinyId : bag::destiniesOf(stone)) {
        if (const DestinyInfo* destiny = masterData()->getDestinyInfo(destinyId)) addDestiny(*destiny, y);
        y -= 80;
    }
}

// Here `y` counts from m_content, which sits at 370: the first destiny has its heroes at 370 and
// its effect at 340, the second at 290 and 260.
void BagFateLayer::addDestiny(const DestinyInfo& destiny, float y) {
    ui::label(m_content, tr("STRING_FATE_TIPS_1", neededHeroes(destiny)), 18, {100, y}, textColor())
        .anchor(Anchor::topLeft);
    ui::label(m_content, ui::destinyEffect(destiny), 20, {100, y - 30}, GAME_FLAG_GREEN).anchor(Anchor::topLeft);
}

void BagFateLayer::useTouched() {
    AudioManager::playUIOpenEffect();
    if (!item()) return;
    const PlayerDestiny* slot = playerData()->getPlayerDestiny();
    // An activeId of 0 means that no stone is active, whether the record is missing or its item id
    // is 0.
    const int activeId = slot ? slot->getItemId() : 0;
    if (!ui::require(playerData()->getPlayerInfo()->getPlayerLevel() >= kFateStoneLevel, "STRING_FATE_TIPS_3")) return;
    if (!ui::require(activeId != getItemId(), "STRING_FATE_TIPS_4")) return;

    if (activeId == 0) {
        useDestiny();
    } else if (const ItemInfo* active = masterData()->getItemInfo(activeId)) {
        // The answer comes later, when the panel may be gone, hence weakCall. Without an active
        // stone there is nothing to replace, and the branch above sends the request unasked.
        CommitLayer::CommitOn(tr("STRING_FATE_TIPS_5", active->getName()), weakCall(this, &BagFateLayer::useDestiny));
    }
}

void BagFateLayer::useDestiny() {
    WebApi::useDestiny(getItemId(), {this, &BagFateLayer::useSuccessed, &BagFateLayer::apiFailed});
}

void BagFateLayer::useSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerItemArray.withNotices(), keys::playerBagItemArray, keys::annexArray, keys::playerDestiny,
                 keys::playerHero);
    if (!m_bag) return;
    // With a destiny panel to update, closing the bag is enough to get back to it. Otherwise the
    // hero scene is opened on its destiny panel, with the hub as the second scene given.
    if (m_bag->updateDestinyPenel()) {
        m_bag->closeTouched();
    } else {
        TransitionScene::switchTo(SceneIdentifier::heroes, SceneIdentifier::hub,
                                  {{"original_panel", static_cast<int>(HeroPanel::destiny)}});
    }
}

void BagFateLayer::disassembleTouched() {
    AudioManager::playUIOpenEffect();
    if (!item() || !ui::requireBagRoom()) return;
    const std::optional<Goods>& yield = item()->getDisassembleInfo();
    // There is a product only when there is a yield, so past the null check the message can read
    // the count without testing `yield` again.
    const ItemInfo* product = yield ? masterData()->getItemInfo(yield->id) : nullptr;
    if (!product) return;
    CommitLayer::CommitOn(tr("STRING_FATE_TIPS_6", item()->getName(), product->getName(), yield->count),
                          weakCall(this, &BagFateLayer::disassemble));
}

// Asks nothing itself: it is the callback of the dialog above, and calling it directly would skip
// the player's consent.
void BagFateLayer::disassemble() {
    WebApi::disassembleDestinyItem(getItemId(), {this, &BagFateLayer::disassembleSuccessed, &BagFateLayer::apiFailed});
}

void BagFateLayer::disassembleSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Unlike the conversions of materials and mounts, this reply also updates the
    // playerGuildCompaign record.
    reply->store(keys::playerItemArray.withNotices(), keys::playerBagItemArray, keys::annexArray,
                 keys::playerGuildCompaign);
    refreshBagAndPanel();
}
