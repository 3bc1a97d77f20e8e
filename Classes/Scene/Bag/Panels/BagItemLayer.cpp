/*
 * Fills the header, description and sale price for one item, then lets a subclass add its part in
 * showItem. The three updateInfo forms end in the record one, which remembers the item id that
 * selling, using and refilling work on. Using an item sends a request; its reply is stored first,
 * then the grid is rebuilt and the panel refilled or closed by the count left.
 */
#include "Scene/Bag/Panels/BagItemLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Item/ItemRecords.h"
#include "Scene/Bag/BagWidgets.h"
#include "Util/Codes.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr float kPlateHeight = 36;
constexpr float kPlateMargin = 16;
}  // namespace

BagItemLayer::BagItemLayer(Kind kind) : BagItemLayer(kind, {}) {}

BagItemLayer::BagItemLayer(Kind kind, const Header& header)
    : BagBaseActivateLayer(kind), m_narrowestPlate(header.narrowestPlate), m_unowned(header.unowned) {
    m_icon = ui::place(this, ItemIcon::create(), header.icon);
    if (kind == Kind::workshop)
        m_namePlate = ui::stretched(this, "bag_name_bg.png", {112, kPlateHeight}, header.name, {10, 10});
    m_name = ui::label(this, "", 20, header.name);
    m_owned = ui::place(this, CountLine::owned(textColor()), header.owned);
    m_owned->setCountColor(header.ownedColor);
}

Label* BagItemLayer::addDescription(float y) {
    return m_description = ui::label(this, "", 16, ui::midline(this, y), textColor()).wrap(256);
}

void BagItemLayer::addSale() {
    m_salePrice = addSaleBox();
    addLeftButton("bag_btn_sold.png", {this, &BagItemLayer::soldTouched});
}

const ItemInfo* BagItemLayer::item() const {
    return m_itemId == 0 ? nullptr : masterData()->getItemInfo(m_itemId);
}

void BagItemLayer::updateInfo(int itemId) {
    updateInfo(masterData()->getItemInfo(itemId));
}

void BagItemLayer::updateInfo(Object* record) {
    const auto* shown = dynamic_cast<const ItemInfo*>(record);
    if (!shown) return;
    const int itemId = shown->getId();
    // Set before the early return below, so that item() and the sale match the name shown.
    m_itemId = itemId;
    m_icons.clear();

    m_icon->updateInfo(shown);
    m_name->setText(shown->getName());
    m_name->setColor(Util::getGradeColor(shown->getGrade()));
    // With a narrowest plate of 112, a name 80 wide gets 112, since 96 is less, and one 120 wide
    // gets 136.
    if (m_namePlate)
        m_namePlate->setContentSize({std::max(m_name->getWidth() + kPlateMargin, m_narrowestPlate), kPlateHeight});
    const bool owned = ownedCount(itemId) > 0;
    // The count, description, price and the subclass's part then stay as they were.
    if (!owned && m_unowned == Unowned::stopsAfterName) return;
    if (owned || m_unowned == Unowned::shown) m_owned->setCount(ownedCount(itemId));
    if (m_description) m_description->setText(shown->getDescription());
    // Before the recipe, if any, is looked up: a recipe item without one would keep the last item's sale price.
    if (m_salePrice) m_salePrice->setPrice(shown->getCost());
    // Last, so a subclass finds item() and the emptied icon list ready.
    showItem(*shown);
}

bool BagItemLayer::refreshBag() {
    // The bag may be gone when a reply comes; false then doesn't mean that the item is used up.
    if (!m_bag) return false;
    m_bag->updateInfo(BAG_TYPE::refresh);
    const bool someLeft = ownedCount(m_itemId) > 0;
    if (someLeft) {
        updateInfo();
    } else {
        m_bag->deactivateActivateLayer();
    }
    return someLeft;
}

bool BagItemLayer::refreshBagAndPanel() {
    if (!m_bag) return false;
    m_bag->updateInfo(BAG_TYPE::refresh);
    // Refills whichever panel the bag has open, whereas refreshBag refills this one.
    m_bag->updateActivateLayer();
    const bool someLeft = ownedCount(m_itemId) > 0;
    if (!someLeft) m_bag->deactivateActivateLayer();
    return someLeft;
}

void BagItemLayer::soldTouched() {
    AudioManager::playUIOpenEffect();
    offerSale();
}

void BagItemLayer::offerSale() {
    if (m_itemId != 0) m_bag->activateSoldCommitLayer(GoodsKind::item, m_itemId);
}

void BagItemLayer::useItem() {
    // The success handler is virtual, so a subclass's override receives the reply.
    WebApi::useItem(m_itemId, {this, &BagItemLayer::useSuccessed, &BagItemLayer::apiFailed});
}

void BagItemLayer::apiFailed() {
    Reply::failed();
}

void BagItemLayer::useSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    storeUseReply(*reply);
    refreshBag();
}

void BagItemLayer::storeUseReply(const Reply& reply, bool withDungeonChest) {
    reply.store(keys::playerInfo.withNotices());
    if (withDungeonChest) reply.store(keys::playerDungeonChest);
    // Notices are asked for the item records here, not for the bag entries or annexes.
    reply.store(keys::playerItemArray.withNotices(), keys::playerBagItemArray, keys::annexArray);
}
