/*
 * Draws three rows of exchange recipes from the player's stored records and sends the exchange and
 * refresh requests. updateExchangeInfo throws the rows away and builds them again, and on the way
 * fills what later touches read: the menu with its tagged buttons, the icon list for the tooltips
 * and the flags that tell whether the costs are met. A press checks the flags or the stored
 * records, then sends its request with callbacks from replyTo. A reply has to be stored before the
 * rows are rebuilt, since they are drawn from the stores. A row's index and its exchange type
 * differ by one throughout.
 */
#include "Scene/Event/Recharge/ExchangePage.h"

#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Event/Recharge/MainActivityCumulateLayer.h"
#include "Util/Codes.h"
#include "Util/StringUtil.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/Kit/TouchLayer.h"

namespace {

// Has to match the length of m_enough, which is indexed by row.
constexpr int kRows = 3;
constexpr float kRowStep = 300;
constexpr Vec2 kTipOffset{100, 150};
/// From an icon to the sign after it, and from there to the next icon.
constexpr float kHalfColumn = 65;
constexpr float kFormulaY = 362;

// The recipe follows the exchange id in the record, so storing a record with another id changes
// what the row offers. Null without a stored event or without a record; a recipe that is not null
// therefore proves that the record is there too.
const ActivityExchangeItem* recipeOf(const PlayerActivityExchange* record) {
    const ActivityExchangeParams* event = playerData()->getActivityExchangeParams();
    return event && record ? event->getActivityExchangeItem(record->getExchangeId()) : nullptr;
}

/// Here whatever is no item counts as equipment.
int kindOf(int type) {
    return type == GoodsKind::item ? GoodsKind::item : GoodsKind::equipment;
}

/// Where an icon of the formula goes: the costs, then the result. Of four costs the first two share a column.
Vec2 formulaPosition(int index, int costCount) {
    // With four costs the x values are -200, -200, -70 and 60, and the result stands at 190, just
    // as far right as with three costs; the stacked pair sits at y 407 and 317. With two costs the
    // result is at 60.
    const bool stacked = costCount == 4;
    const int column = stacked ? std::max(index - 1, 0) : index;
    const float rise = stacked && index < 2 ? 45.0f - 90 * index : 0;
    return {-200 + 2 * kHalfColumn * column, kFormulaY + rise};
}

}  // namespace

ExchangePage::ExchangePage(MainActivityCumulateLayer& panel) : EventPage(panel) {
    ScrollView* view = ui::scrollView(this, {-250 + 105, 20, 500, 330}, panel.controlPriority());
    view->setContainerSize({500, kRows * kRowStep});
    view->scrollToTop();
    // A rebuild empties only this node and leaves the scroll view itself alone.
    m_content = ui::node(view, {250, 410});
}

void ExchangePage::updateExchangeInfo() {
    m_content->removeAllChildren();
    m_icons.clear();
    m_enough.fill(false);
    // The old menu went with the other children. The new one is added before the rows, so it needs
    // the higher z to lie above their boards.
    m_menu = ui::gameMenu(m_content, m_panel.controlPriority(2)).z(1);
    for (int row = 0; row < kRows; ++row) buildExchangeTab(row);
}

void ExchangePage::buildExchangeTab(int rowIndex) {
    // Before the first updateExchangeInfo there is no menu to put the buttons in.
    if (rowIndex < 0 || rowIndex >= kRows || !m_menu) return;
    const int type = rowIndex + 1;
    const PlayerActivityExchange* record = playerData()->getPlayerActivityExchange(type);
    const ActivityExchangeItem* recipe = recipeOf(record);
    // A row without a recipe stays blank, and its flag keeps the false from the last fill.
    if (!recipe) return;

    const Vec2 origin(0, -kRowStep * (type - 1));
    Node* row = ui::node(m_content, origin);
    Node* board = ui::stretched(row, "activity_cumulate_cell_bg.png", {500, 220}, {0, 380});
    ui::sprite(board, StringUtil::format("activity_lbl_exchange_%d.png", type - 1), {70, 200});
    // A limit of 5 with 2 exchanges done leaves 3; with 6 done it shows 0, not -1.
    const int left = std::max(recipe->getExchangeCount() - record->getExchangeTimes(), 0);
    ui::label(board, tr("STRING_ACTIVITY_EXCHANGE_TIPS_1", left, recipe->getExchangeCount()), 20, {420, 200});
    m_enough[rowIndex] = addRecipe(row, *recipe);
    addRefreshPrice(row, record->getRefreshTimes());

    // The menu hangs on the content node and not on the row, so the row's origin is added here.
    // The tag is how the handlers tell the rows apart.
    ui::button(m_menu, "activity_btn_refresh.png", origin + Vec2(-100, 240), {this, &ExchangePage::onClickRefresh})
        .tag(rowIndex);
    ui::button(m_menu, "activity_btn_exchange.png", origin + Vec2(100, 240), {this, &ExchangePage::onClickExchange})
        .tag(rowIndex);
}

void ExchangePage::showTipOver(Vec2 world) {
    for (BaseIcon* icon : m_icons) {
        // Only where it can be seen: an icon scrolled out of the window would otherwise show its tip.
        if (!icon || !TouchLayer::isHit(icon, world)) continue;
        const bool isEquipment = dynamic_cast<EquipmentIcon*>(icon);
        if (!isEquipment && !dynamic_cast<ItemIcon*>(icon)) return;
        Node* tip = m_panel.tips()->show(icon);
        // Equipment without a master row is passed over.
        if (!tip && isEquipment) continue;
        // The sum is in world coordinates, while a position counts from the parent, so it is
        // converted first.
        if (tip) tip->setPosition(tip->getParent()->toNodeSpace(icon->getWorldBoundingBox().center() + kTipOffset));
        return;
    }
}

bool ExchangePage::addRecipe(Node* row, const ActivityExchangeItem& recipe) {
    std::vector<Goods> lines = events::costsOf(recipe);
    const int costCount = static_cast<int>(lines.size());
    lines.push_back({recipe.getItemType(), recipe.getItemId(), recipe.getItemCount()});
    for (Goods& line : lines) line.type = kindOf(line.type);
    const auto place = [costCount](int index) { return formulaPosition(index, costCount); };
    // The steps below rely on one icon per line in the same order: the costs first, the result
    // last.
    const std::vector<BaseIcon*> icons = events::addRewards(row, lines, {place});
    m_icons.insert(m_icons.end(), icons.begin(), icons.end());
    icons.back()->setCount(recipe.getItemCount());

    bool enough = true;
    // Goes on after a cost that is not met, so that each icon still gets its owned and needed
    // numbers.
    for (int i = 0; i < costCount; ++i) {
        const int owned = getRewardOwnedCount(lines[i].id);
        icons[i]->setCurAndNeed(owned, lines[i].count);
        enough = enough && owned >= lines[i].count;
        // The next icon stands in the same column, so the upper one of a stacked pair gets no
        // sign. Four costs thus show two plus signs and one sign before the result.
        if (place(i + 1).x == place(i).x) continue;
        const char* sign = i + 1 < costCount ? "activity_icon_plus.png" : "activity_icon_equle.png";
        ui::sprite(row, sign, {place(i).x + kHalfColumn, kFormulaY});
    }
    return enough;
}

void ExchangePage::addRefreshPrice(Node* row, int refreshesDone) {
    if (const int cost = events::refreshCost(refreshesDone)) {
        Node* diamond = ui::sprite(row, "icon_diamond.png", {-120, 205}).scale(0.7f);
        ui::bitmapLabel(row, StringUtil::format("x%d", cost), ui::rightOf(diamond)).anchor(Anchor::left);
    } else {
        const int freeLeft = events::kFreeRefreshes - refreshesDone;
        ui::label(row, tr("STRING_ACTIVITY_EXCHANGE_TIPS_0", freeLeft, events::kFreeRefreshes), 18, {-100, 205},
                  GAME_DEFAULT_CONTENT_COLOR_1);
    }
}

void ExchangePage::onClickExchange(Node* sender) {
    // A missing sender gives -1, which fails the range test and ends in the same message as costs
    // that are not met.
    const int rowIndex = sender ? sender->getTag() : -1;
    const bool enough = rowIndex >= 0 && rowIndex < kRows && m_enough[rowIndex];
    if (!ui::require(enough, "STRING_ACTIVITY_EXCHANGE_TIPS_2")) return;
    const int type = rowIndex + 1;
    const PlayerActivityExchange* record = playerData()->getPlayerActivityExchange(type);
    const ActivityExchangeItem* recipe = recipeOf(record);
    if (!recipe) return;
    // The costs were tested first, so a player who lacks goods and has also used up the limit is
    // told about the goods.
    if (!ui::require(record->getExchangeTimes() < recipe->getExchangeCount(), "STRING_ACTIVITY_EXCHANGE_TIPS_3"))
        return;
    WebApi::exchange(type, replyTo(&ExchangePage::exchangeSuccessed, OnFailure::stayOpen));
}

void ExchangePage::exchangeSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerInfo.withNotices(), keys::playerItemArray, keys::playerEquipmentArray,
                 keys::playerBagItemArray, keys::playerActivityExchange, keys::playerTeamCompaign);
    updateExchangeInfo();
}

void ExchangePage::onClickRefresh(Node* sender) {
    if (!sender) return;
    const int type = sender->getTag() + 1;
    const PlayerActivityExchange* record = playerData()->getPlayerActivityExchange(type);
    if (!record) return;
    const bool affordable =
        playerData()->getPlayerInfo()->getDiamond() >= events::refreshCost(record->getRefreshTimes());
    if (!ui::require(affordable, "STRING_ERROR_DIAMOND_NOT_ENOUGH")) return;
    WebApi::refreshExchangeTimes(type, replyTo(&ExchangePage::refreshExchangeTimesSuccessed, OnFailure::stayOpen));
}

void ExchangePage::refreshExchangeTimesSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerInfo, keys::playerActivityExchange);
    updateExchangeInfo();
}
