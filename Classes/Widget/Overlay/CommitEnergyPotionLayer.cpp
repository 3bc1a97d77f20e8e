/*
 * Runs the dialog in which a player buys or uses energy potions. The constructor builds the fixed
 * parts and empty amount labels, and `updateInfo` fills those from the stored player and master
 * data. Each button checks its conditions, sends a request and leaves the change to the reply
 * handler. An accepted reply is stored first and the labels are filled again, so the dialog shows
 * stored data rather than its own running count.
 */
#include "Widget/Overlay/CommitEnergyPotionLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Item/ShopRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Web/WebApi.h"
#include "Widget/Dialog/DialogFrame.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

namespace {

// The potion has two ids: this one names it as an item, for the icon, the owned count and its use,
// while `kPotionGoods` names it in the shop, for the price, the purchase record and buying.
constexpr int kPotionItem = 70;
constexpr int kPotionGoods = 9;

/// What a potion costs this player, and how many more they may buy today.
struct PotionOffer {
    /// Absent when the master data has no row for the player's level.
    std::optional<int> vipLevel;
    // These defaults stand wherever a lookup finds nothing. A limit of 0 with nothing bought
    // already fails the test in `buyTouched`, so an offer without a known limit cannot be bought.
    int limit = 0;
    int bought = 0;
    int price = 0;
    bool affordable = false;
};

// Gathers the offer afresh from the stores on each call and keeps nothing between calls, so
// `updateInfo` and `buyTouched` both work from the data of that moment.
PotionOffer currentOffer() {
    PotionOffer offer;
    if (const ShopItemInfo* goods = masterData()->getShopItemInfo(kPotionGoods)) offer.price = goods->getMoneyCount();
    if (const PlayerShopRecord* record = playerData()->getPlayerShopRecordById(kPotionGoods))
        offer.bought = record->getTimes();
    const PlayerInfo* player = playerData()->getPlayerInfo();
    if (!player) return offer;
    // Needs the price read above; before that it would compare the diamonds with 0.
    offer.affordable = player->getDiamond() >= offer.price;
    // The level is recorded only together with its limit, so the label never names a level whose
    // limit was not found.
    if (const VipInfo* vip = masterData()->getVipInfo(player->getVipLevel())) {
        offer.vipLevel = player->getVipLevel();
        offer.limit = vip->getEnergyPotionLimit();
    }
    return offer;
}

int potionEnergy() {
    const ItemInfo* potion = masterData()->getItemInfo(kPotionItem);
    // Without a record for the potion the dialog shows "+0".
    return potion ? potion->getPotionAmount() : 0;
}

void showAmount(Label* label, const std::string& text, bool enough) {
    label->setText(text);
    label->setColor(ui::enoughColor(enough));
}

}  // namespace

void CommitEnergyPotionLayer::CommitEnergyPotionOn() {
    auto* dialog = make<CommitEnergyPotionLayer>();
    // The constructor leaves the amount labels empty, so they are filled before the dialog
    // appears.
    dialog->updateInfo();
    dialog->popIn();
}

CommitEnergyPotionLayer::CommitEnergyPotionLayer() : Overlay(ZORDER_COMMIT) {
    const DialogFrame& frame = frames::kNarrow;
    m_background = ui::sprite(this, frame.picture, ui::visibleCenter() + Vec2(0, frame.rise)).scale(ui::scaleFactor());
    frame.decorate(m_background, "label_tips.png");
    Menu* menu = ui::menu(m_background, getTouchPriority() - 1);
    addPotion();
    addBuyColumn(menu);
    addUseColumn(menu);
    ui::button(menu, "tips_close.png", ui::fromTopRight(m_background, frame.closeInset),
               {this, &CommitEnergyPotionLayer::closeTouched});
}

// Adds the parts that stay the same while the dialog is open; `updateInfo` does not touch them,
// the energy amount included.
void CommitEnergyPotionLayer::addPotion() {
    ui::label(m_background, tr("STRING_ENERGY_TIPS_1"), 20, ui::midline(m_background, 422), GAME_DEFAULT_TIPS_COLOR_1);
    ui::label(m_background, tr("STRING_ENERGY_TIPS_2"), 20, ui::midline(m_background, 362), GAME_DEFAULT_TIPS_COLOR_1);
    ui::place(m_background, ItemIcon::create(kPotionItem), ui::midline(m_background, 285));
    ui::sprite(m_background, "icon_energy.png", ui::midline(m_background, 225, -25)).scale(0.75f);
    ui::bitmapLabel(m_background, fmt::format("+{}", potionEnergy()), ui::midline(m_background, 225, 25))
        .color(GAME_FLAG_GREEN);
}

// The limit, the remaining purchases and the price start empty and are kept as members for
// `updateInfo` to fill.
void CommitEnergyPotionLayer::addBuyColumn(Menu* menu) {
    ui::button(menu, "btn_buy.png", ui::midline(m_background, 100, -80), {this, &CommitEnergyPotionLayer::buyTouched});
    m_vipLimit = ui::label(m_background, "", 18, ui::midline(m_background, 145, -110), GAME_DEFAULT_CONTENT_COLOR_1);
    m_buysLeft = ui::bitmapLabel(m_background, "", ui::midline(m_background, 145, -20));
    ui::sprite(m_background, "icon_diamond.png", ui::midline(m_background, 46, -100))
        .scale(0.75f)
        .color(GAME_DEFAULT_CONTENT_COLOR_1);
    m_price = ui::bitmapLabel(m_background, "", ui::midline(m_background, 46, -60));
}

void CommitEnergyPotionLayer::addUseColumn(Menu* menu) {
    ui::button(menu, "btn_use.png", ui::midline(m_background, 100, 80), {this, &CommitEnergyPotionLayer::useTouched});
    ui::label(m_background, tr("STRING_ENERGY_TIPS_4"), 18, ui::midline(m_background, 46, 60),
              GAME_DEFAULT_CONTENT_COLOR_1);
    m_owned = ui::bitmapLabel(m_background, "", ui::midline(m_background, 46, 120));
}

void CommitEnergyPotionLayer::updateInfo() {
    const PotionOffer offer = currentOffer();
    const int owned = ownedCount(kPotionItem);
    // With no level found, the line is left blank rather than naming a level.
    m_vipLimit->setText(offer.vipLevel ? tr("STRING_ENERGY_TIPS_3", *offer.vipLevel) : "");
    showAmount(m_price, std::to_string(offer.price), offer.affordable);
    // Shows what is left out of the limit: 2 bought of 5 reads "3/5". The colour changes once the
    // two are equal, at "0/5".
    showAmount(m_buysLeft, fmt::format("{}/{}", offer.limit - offer.bought, offer.limit), offer.bought != offer.limit);
    showAmount(m_owned, std::to_string(owned), owned > 0);
}

void CommitEnergyPotionLayer::closeTouched() {
    AudioManager::playUICloseEffect();
    removeFromParent();
}

void CommitEnergyPotionLayer::useTouched() {
    AudioManager::playUIOpenEffect();
    // Checked against the stored count before anything is sent, so an empty stock makes no
    // request.
    if (!ui::require(ownedCount(kPotionItem) > 0, "STRING_ERROR_ITEM_NOT_ENOUGH")) return;
    WebApi::useItem(kPotionItem, {this, &CommitEnergyPotionLayer::useItemSuccessed, Reply::failed});
}

void CommitEnergyPotionLayer::buyTouched() {
    AudioManager::playUIOpenEffect();
    // Taken again at each press, because an earlier purchase may have changed the count and the
    // diamonds since the dialog opened.
    const PotionOffer offer = currentOffer();
    // The checks run in order and stop at the first that fails: bag room, then today's limit, then
    // diamonds. The request goes out only when all three pass.
    if (!ui::requireBagRoom() || !ui::require(offer.bought < offer.limit, "STRING_ENERGY_TIPS_5")) return;
    if (!ui::requireDiamonds(offer.price)) return;
    WebApi::shopBuy(kPotionGoods, 1, {this, &CommitEnergyPotionLayer::shopBuySuccessed, Reply::failed});
}

void CommitEnergyPotionLayer::useItemSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // A reply that is not accepted stores nothing and leaves the labels as they were.
    if (!reply) return;
    // Stored before `updateInfo`, which reads the potion count and the diamonds back from the
    // stores.
    reply->store(keys::playerInfo.withNotices(), keys::playerItemArray, keys::playerBagItemArray);
    updateInfo();
}

void CommitEnergyPotionLayer::shopBuySuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // A purchase also brings the shop record, from which `currentOffer` takes the number bought;
    // without it the remaining count would not go down.
    reply->store(keys::playerInfo.withNotices(), keys::playerItem.withNotices(), keys::playerBagItemArray,
                 keys::playerShopRecord);
    updateInfo();
}
