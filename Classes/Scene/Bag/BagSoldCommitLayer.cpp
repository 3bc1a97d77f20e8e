/*
 * Runs a sale from the choice of a count to the refreshed bag. updateInfo looks up the goods and
 * hands them to showGoods, which sets the limit and the unit price before showCount writes the
 * count and the total. The count buttons all end in chooseCount, and soldTouched sends the request
 * that fits the kind. Both success handlers store the reply first and then call finishSale, since
 * the bag and this dialog are redrawn from the stored data.
 */
#include "Scene/Bag/BagSoldCommitLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Item/EquipmentRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Scene/Bag/BagWidgets.h"
#include "Util/Codes.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"

BagSoldCommitLayer::BagSoldCommitLayer(MainBagLayer* bag) : DialogLayer(2), m_bag(bag) {
    addFrame(frames::kNarrow, "bag_label_sold.png");
    raiseMenuAfterPopIn();
    // Both icons share one place. showGoods makes visible the one that fits m_kind and hides the
    // other.
    m_itemIcon = ui::place(panel(), ItemIcon::create(), {81, 408});
    m_equipmentIcon = ui::place(panel(), EquipmentIcon::create(), {81, 408});
    m_name = ui::paragraph(panel(), "", 20, 180, {140, 445});
    m_owned = ui::place(panel(), CountLine::owned(GAME_DEFAULT_CONTENT_COLOR_1), {140, 380});
    addCounter();

    Sprite* box = ui::sprite(panel(), "bag_info_bg.png", ui::midline(panel(), 185));
    m_unitPriceLine = PriceLine::addTo(box, "bag_label_sold_per.png", 17);
    m_totalLine = PriceLine::addTo(box, "bag_label_sum.png", -17);
    ui::button(menu(), "bag_btn_sold_commit.png", ui::midline(panel(), 84), {this, &BagSoldCommitLayer::soldTouched});
}

void BagSoldCommitLayer::addCounter() {
    const Vec2 middle(163, 300);
    Sprite* box = ui::sprite(panel(), "bag_num_bg.png", middle);
    m_countLabel = ui::bitmapLabel(box, "", box->getContentCenter()).scale(0.75f);
    ui::button(menu(), "btn_minus_1.png", middle + Vec2(-95, 0), {this, &BagSoldCommitLayer::minusTouched});
    ui::button(menu(), "btn_plus_1.png", middle + Vec2(95, 0), {this, &BagSoldCommitLayer::plusTouched});
    ui::button(menu(), "btn_max.png", middle + Vec2(211, 0), {this, &BagSoldCommitLayer::maxTouched});
}

template <class Template>
void BagSoldCommitLayer::showGoods(const Template& goods, int owned) {
    // The limit and the price have to be set before showCount below, which prints both.
    m_maxCount = owned;
    m_unitPrice = goods.getCost();
    m_itemIcon->setVisible(m_kind == GoodsKind::item);
    m_equipmentIcon->setVisible(m_kind == GoodsKind::equipment);
    m_name->setText(goods.getName());
    m_name->setColor(Util::getGradeColor(goods.getGrade()));
    m_owned->setCount(owned);
    showCount();
}

void BagSoldCommitLayer::updateInfo(int kind, int id) {
    m_kind = kind;
    m_id = id;
    // A refresh after a partial sale comes through here too, so the count falls back to 1 and
    // cannot stay above what is left.
    m_count = 1;
    if (kind == GoodsKind::item) {
        const ItemInfo* item = masterData()->getItemInfo(id);
        if (!item) return;
        m_itemIcon->updateInfo(item);
        showGoods(*item, ownedCount(id));
    } else if (kind == GoodsKind::equipment) {
        // For equipment the id names the owned piece. Its name, grade and cost come from the
        // template that the piece points to.
        const PlayerEquipment* piece = playerData()->getPlayerEquipmentById(id);
        const EquipmentInfo* equipment = piece ? masterData()->getEquipmentInfo(piece->getEquipmentId()) : nullptr;
        if (!equipment) return;
        m_equipmentIcon->updateInfo(equipment);
        // An owned piece is sold singly, so the counter stays at 1/1.
        showGoods(*equipment, 1);
    }
}

void BagSoldCommitLayer::showCount() {
    m_countLabel->setText(fmt::format("{}/{}", m_count, m_maxCount));
    m_unitPriceLine->setPrice(m_unitPrice);
    // Widened before the multiplication, because the product can pass the range of int: 3000 items
    // at 1000000 coins make 3000000000, above 2147483647.
    m_totalLine->setPrice(std::int64_t{m_count} * m_unitPrice);
}

void BagSoldCommitLayer::chooseCount(int count) {
    AudioManager::playUIOpenEffect();
    m_count = count;
    showCount();
}

void BagSoldCommitLayer::soldTouched() {
    AudioManager::playUIOpenEffect();
    // The test against 0 matters on its own: with none owned, the max button sets the count to 0,
    // and 0 >= 0 alone would let a request for nothing go out.
    if (m_kind == GoodsKind::item && ownedCount(m_id) > 0 && ownedCount(m_id) >= m_count) {
        WebApi::soldItem(m_id, m_count, {this, &BagSoldCommitLayer::soldItemSuccessed, &BagSoldCommitLayer::apiFailed});
    } else if (m_kind == GoodsKind::equipment && playerData()->getPlayerEquipmentById(m_id)) {
        WebApi::soldEquipment(m_id,
                              {this, &BagSoldCommitLayer::soldEquipmentSuccessed, &BagSoldCommitLayer::apiFailed});
    }
}

void BagSoldCommitLayer::apiFailed() {
    Reply::failed();
}

void BagSoldCommitLayer::soldItemSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerItem, keys::playerBagItemArray, keys::playerInfo.withNotices());
    // Read after the store, so the count is what remains once the sale is done.
    finishSale(ownedCount(m_id) > 0);
}

void BagSoldCommitLayer::soldEquipmentSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // The reply's keys below do not include the equipment list, so the sold piece is taken out of
    // the local data by its id.
    playerData()->removePlayerEquipmentById(m_id);
    reply->store(keys::playerBagItemArray, keys::playerInfo.withNotices());
    finishSale(false);
}

void BagSoldCommitLayer::finishSale(bool someLeft) {
    if (!m_bag) return;
    // A refresh redraws the current tab and keeps its scroll offset.
    m_bag->updateInfo(BAG_TYPE::refresh);
    if (someLeft) {
        // With some left, the dialog stays open for another sale and the side panel rereads its
        // item. With none left, both close, as neither has anything to show.
        updateInfo();
        m_bag->updateActivateLayer();
    } else {
        deactivate();
        m_bag->deactivateActivateLayer();
    }
}
