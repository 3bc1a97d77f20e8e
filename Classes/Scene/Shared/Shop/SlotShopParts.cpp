/*
 * Supplies the pieces that a slot shop is made of: price plates, shelves and the purchase dialog.
 * A shelf asks its shop for the offer and the sold flag, remembers the goods id if there is an
 * offer, and passes presses back to the shop. The dialog takes a slot and an id, shows the offer
 * and keeps a button action that calls the shop's `buy`. Both need `setShopLayer` before they are
 * updated by id, and do nothing without it.
 */
#include "Scene/Shared/Shop/SlotShopParts.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Manor/ManorRecords.h"
#include "Model/Shared/SlotShop.h"
#include "Util/Util.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"

namespace {

// Leaves the name's text to the caller, since a shelf shows the bare name and the dialog adds the
// count.
void showItem(ItemIcon* icon, Label* name, const ItemInfo& item, int count) {
    icon->updateInfo(&item);
    icon->setCount(count);
    name->setColor(Util::getGradeColor(item.getGrade()));
}

}  // namespace

SlotOffer medalOffer(const MedalGoods& goods) {
    return SlotOffer{.itemId = goods.getItemId(), .count = goods.getCount(), .price = goods.getMedal()};
}

// `unknown` matters only to a plate of several currencies; any other plate hides its picture when
// an offer has no icon.
PricePlate::PricePlate(const char* picture, bool withCurrencies, Unknown unknown, bool priceBesideIcon)
    : Sprite(picture), m_unknown(withCurrencies ? unknown : Unknown::hidden), m_priceBesideIcon(priceBesideIcon) {
    const float middle = getHeight() / 2;
    m_currency = ui::place(this, Sprite::create(), {35, middle}).scale(0.85f);
    // A medal plate's price stands 12 points right of its middle.
    const float medalPlatePrice = getWidth() / 2 + (priceBesideIcon ? 12 : 0);
    m_price = withCurrencies ? ui::bitmapLabel(this, "", {95, middle}).scale(0.85f).get()
                             : ui::bitmapLabel(this, "", {medalPlatePrice, middle}).scale(0.8f).get();
    m_price->setColor(GAME_DEFAULT_CONTENT_COLOR_1);
}

void PricePlate::updateInfo(const SlotOffer& offer) {
    m_price->setText(std::to_string(offer.price));
    if (offer.currencyIcon) {
        // Needed after an offer without an icon, which may have hidden the picture.
        m_currency->setVisible(true);
        m_currency->setPicture(offer.currencyIcon);
        if (m_priceBesideIcon) m_price->setPositionX(95);
        m_price->setScale(0.85f);
    } else if (m_unknown == Unknown::hidden) {
        m_currency->setVisible(false);
    } else if (m_unknown == Unknown::empty) {
        m_currency->setTexture(nullptr);
    }
}

// ---- A shelf

SlotShopCell::SlotShopCell(const SlotShopLayer::Look& look, MenuCallback onTouched)
    : MenuItemSprite(Sprite::create("image/ui/shop_cell.png"), nullptr, nullptr, std::move(onTouched)) {
    m_name = ui::label(this, "", look.cellNameSize, ui::midline(this, 144));
    m_icon = ui::place(this, ItemIcon::create(), ui::midline(this, 88));
    m_price = ui::place(this, make<PricePlate>(look.pricePlate, look.severalCurrencies, PricePlate::Unknown::empty),
                        ui::midline(this, 25));
    m_soldOut = ui::sprite(this, "sold_out.png", {56, 80}).hidden();
}

// An example without an offer: id 7 is stored as 0, and if `markEmpty` is false the name, picture,
// sold mark and enabled state all stay. If it is true, the sold mark and the enabled state follow
// `sold`, while the rest still stays.
void SlotShopCell::updateInfo(int goodsId, const std::optional<SlotOffer>& offer, bool sold, bool markEmpty) {
    // A shop's redraw goes over all its slots, locked ones included, so the lock has to hold here.
    if (m_locked) return;
    // Goods are sold whenever they have their row; an item that the master data lacks only has no name or picture
    // to show.
    m_goodsId = offer ? goodsId : 0;
    if (!offer && !markEmpty) return;
    if (const ItemInfo* item = offer ? masterData()->getItemInfo(offer->itemId) : nullptr) {
        showItem(m_icon, m_name, *item, offer->count);
        m_name->setText(item->getName());
    }
    if (offer) m_price->updateInfo(*offer);
    m_soldOut->setVisible(sold);
    setEnabled(!sold);
}

void SlotShopCell::updateInfo(int goodsId) {
    const SlotShop* shop = m_shop ? m_shop->getShop() : nullptr;
    if (!shop) return;
    updateInfo(goodsId, m_shop->findOffer(goodsId), shop->getShopItemSold(m_slot) != 0,
               m_shop->m_look.emptySlotsMarked);
}

// Takes the offer from the given row instead of looking it up by id. A null row changes nothing at
// all.
void SlotShopCell::updateInfo(const MedalGoods* goods) {
    const SlotShop* shop = m_shop ? m_shop->getShop() : nullptr;
    if (!goods || !shop) return;
    updateInfo(goods->getId(), medalOffer(*goods), shop->getShopItemSold(m_slot) != 0, m_shop->m_look.emptySlotsMarked);
}

// A null row goes on as id 0 and through the shop's lookup, so unlike the medal overload it can
// still make the shelf forget its goods.
void SlotShopCell::updateInfo(const MarketList* goods) {
    updateInfo(goods ? goods->getId() : 0);
}

void SlotShopCell::cellTouched() {
    if (m_shop) m_shop->cellTouched(m_slot);
}

// The reason takes the place of the hidden price plate. The shelf is not disabled here; a press
// still reaches the shop, which ignores locked shelves. Each call adds another label, so lock a
// shelf once.
void SlotShopCell::lock(const std::string& picture, const std::string& reason) {
    m_locked = true;
    m_icon->setBg(picture);
    m_price->setVisible(false);
    ui::label(this, reason, 16, m_price->getPosition(), GAME_DEFAULT_CONTENT_COLOR_1);
}

// ---- The purchase dialog

SlotShopCommitLayer::SlotShopCommitLayer(const SlotShopLayer::Look& look)
    : DialogLayer(look.purchaseLevel), m_ownedKey(look.ownedKey) {
    DialogFrame frame = frames::kSmall;
    // `frame` is a copy, so dropping the ornament does not touch the shared `kSmall`.
    if (!look.purchaseOrnament) frame.ornamentDrop.reset();
    addFrame(frame);
    m_icon = ui::place(panel(), ItemIcon::create(), {150, 243});
    m_name = ui::label(panel(), "", look.nameSize, {290, 265});
    m_owned = ui::label(panel(), "", 18, {290, 232}, GAME_DEFAULT_CONTENT_COLOR_1);
    Sprite* well = ui::sprite(panel(), "item_description_bg.png", ui::midline(panel(), 162));
    m_description = ui::label(well, "", look.descriptionSize, well->getContentCenter()).wrap(400, HAlign::center);
    ui::sprite(panel(), "label_buy_cost.png", {150, 105});
    m_price = ui::place(
        panel(),
        make<PricePlate>(look.pricePlate, look.severalCurrencies, PricePlate::Unknown::unchanged, look.priceBesideIcon),
        {313, 105});
    ui::button(menu(), "btn_commit.png", ui::midline(panel(), 46), {this, &SlotShopCommitLayer::commitTouched});
    if (look.purchaseButtonsAfterPopIn) raiseMenuAfterPopIn();
}

void SlotShopCommitLayer::updateInfo(int slot, int goodsId) {
    if (!m_shop) return;
    m_slot = slot;
    m_goodsId = goodsId;
    SlotShopLayer* shop = m_shop;
    // Slot and id are captured by value, so the button acts on the goods of the latest update.
    const auto onBuy = [shop, slot, goodsId] { shop->buy(slot, goodsId); };
    const auto offer = shop->findOffer(goodsId);
    // Without an offer the old description stays but the action is replaced all the same;
    // otherwise the button would still buy the goods shown before.
    offer ? updateInfo(*offer, onBuy) : keepShowing(onBuy);
}

void SlotShopCommitLayer::updateInfo(const SlotOffer& offer, std::function<void()> onBuy) {
    m_onBuy = std::move(onBuy);
    const ItemInfo* item = masterData()->getItemInfo(offer.itemId);
    if (!item) return;
    showItem(m_icon, m_name, *item, offer.count);
    // Five of an item named Potion read as "Potionx5".
    m_name->setText(fmt::format("{}x{}", item->getName(), offer.count));
    m_owned->setText(tr(m_ownedKey, ownedCount(offer.itemId)));
    m_description->setText(item->getDescription());
    m_price->updateInfo(offer);
}

// Does not close the dialog: the shop does that once the reply is accepted, so after a refusal or
// a failed request the player can press again.
void SlotShopCommitLayer::commitTouched() {
    AudioManager::playUICloseEffect();
    if (m_onBuy) m_onBuy();
}

void SlotShopCommitLayer::buyItemSuccessed(const char* body) {
    if (m_shop) m_shop->buyItemSuccessed(body);
}

void SlotShopCommitLayer::apiFailed() {
    Reply::failed();
}
