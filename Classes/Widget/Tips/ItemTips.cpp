/*
 * Lays an item's tooltip out from top to bottom and then fits the panel's height to it. Lines go
 * into one content node at negative heights while `m_depth` counts the way down; once the total is
 * known, the node is raised by it. Each update clears that node first, so one panel can serve item
 * after item.
 */
#include "Widget/Tips/ItemTips.h"

#include "Manager/Stores.h"
#include "Model/Activity/SubscriptionEvents.h"
#include "Model/Item/ItemRecords.h"
#include "Util/Codes.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr float kWidth = 380;
constexpr float kTextWidth = 350;
constexpr float kLeft = 14;
constexpr float kTopMargin = 30;
constexpr float kParagraphGap = 16;
constexpr int kMonthCardItem = 123;
/// Items of this kind have no price line.
constexpr int kUnpricedKind = 6;

std::string descriptionOf(const ItemInfo& item) {
    const ActivityYuekaParams* card = playerData()->getActivityYueka();
    // The month card's text is built from the activity's figures: an effect of 100 over 30 days
    // also states the total, 3000, multiplied in 64 bits. Without those figures the item's own
    // description stands.
    if (item.getId() != kMonthCardItem || !card) return item.getDescription();
    return tr("STRING_ITEM_TIPS_YUEKA", card->getEffect(), card->getDuration(),
              std::int64_t{card->getEffect()} * card->getDuration());
}

std::string priceOf(const ItemInfo& item) {
    return item.getCost() == 0 ? tr("STRING_SOLD_UNABLE") : tr("STRING_SOLD_PRICE", item.getCost());
}

}  // namespace

ItemTips* ItemTips::create() {
    return make<ItemTips>();
}

ItemTips::ItemTips() : NineSlice(ui::kAlertPicture, ui::kAlertInsets), m_content(ui::node(this)) {
    NineSlice::setContentSize({kWidth, 140});
}

void ItemTips::updateInfo(int itemId) {
    updateInfo(masterData()->getItemInfo(itemId));
}

void ItemTips::updateInfo(const ItemInfo* item) {
    m_content->removeAllChildren();
    // The panel keeps its former size here; only the text is gone.
    if (!item) return;

    m_depth = kTopMargin;
    const float nameHeight = addLine(item->getName(), Util::getGradeColor(item->getGrade()), 20)->getHeight();
    m_depth += nameHeight + kParagraphGap;
    m_depth +=
        ui::paragraph(m_content, descriptionOf(*item), 18, kTextWidth, {kLeft, -m_depth})->getHeight() + kParagraphGap;
    if (item->getType() == ItemKind::pack) addPackContents(*item, nameHeight);
    if (item->getType() != kUnpricedKind) {
        m_depth += addLine(priceOf(*item), GAME_DEFAULT_TIPS_COLOR_1)->getHeight() + kParagraphGap;
    }

    // With heights of 24, 40 and 20 for name, description and price, the depth ends at 30 + 40 +
    // 56 + 36 = 162. The name, at -30 in the content, then stands at 132, which is 30 below the
    // top.
    m_content->setPositionY(m_depth);
    setContentSize({kWidth, m_depth});
}

Label* ItemTips::addLine(const std::string& text, Color3 color, float fontSize) {
    return ui::label(m_content, text, fontSize, {kLeft, -m_depth}, color).anchor(Anchor::topLeft);
}

void ItemTips::addPackContents(const ItemInfo& pack, float captionHeight) {
    addLine(tr("STRING_BAG_TIPS_3"), GAME_DEFAULT_CONTENT_COLOR_1);
    m_depth += captionHeight + 10;
    for (const JsonValue& entry : JsonValue::parse(pack.getTypeValue())) {
        const ItemInfo* item = masterData()->getItemInfo(entry["id"].asInt());
        // An unknown id leaves no gap, as the depth moves on only after a line is added.
        if (!item) continue;
        const Label* name = addLine(item->getName(), Util::getGradeColor(item->getGrade()));
        addLine(fmt::format("*{}", entry["count"].asInt()), GAME_DEFAULT_CONTENT_COLOR_1)
            ->setPosition(ui::rightOf(name));
        m_depth += name->getHeight() + 2;
    }
    // With the 2 after the last entry this makes 16, the usual paragraph gap.
    m_depth += 14;
}
