/*
 * Builds the store screen: a grid of goods, a detail area, and an order form with a quantity and a
 * total in medals. Picking a cell goes through select, which remembers the goods, refills the
 * detail area and puts the quantity back to 1. The plus and minus buttons change that quantity,
 * and the exchange button checks the order before sending it. A good reply is stored in the player
 * data first, and the labels are then read again from there, so the screen keeps no medal count of
 * its own.
 */
#include "Scene/Fort/MunitionStoreLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Fort/FortScene.h"
#include "Util/Codes.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Icon/BaseIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/Kit/RewardRow.h"
#include "Widget/List/CardGrid.h"

namespace {

constexpr const char* kMedalPicture = "image/item/dj0604.png";
constexpr int kMostAtOnce = 99;

/// What the store tells of an item or a piece of equipment.
struct Ware {
    std::string name;
    std::string description;
    int grade;
    // For an item this comes from ownedCount; for equipment it is the number of the player's
    // pieces with that equipment id.
    int owned;
};

// Empty in two cases: the kind is neither item nor equipment, or the master data has no such id.
// Callers that must tell these apart ask isWare as well.
std::optional<Ware> wareOf(int type, int id) {
    if (type == GoodsKind::item) {
        if (const ItemInfo* item = masterData()->getItemInfo(id))
            return Ware{item->getName(), item->getDescription(), item->getGrade(), ownedCount(id)};
    } else if (type == GoodsKind::equipment) {
        // Equipment is held as one record per piece, so the amount has to be counted: three
        // records with the same equipment id give 3.
        const auto spares =
            std::ranges::count(playerData()->getPlayerEquipmentArray(), id, &PlayerEquipment::getEquipmentId);
        if (const EquipmentInfo* piece = masterData()->getEquipmentInfo(id))
            return Ware{piece->getName(), piece->getDescription(), piece->getGrade(), static_cast<int>(spares)};
    }
    return std::nullopt;
}

Node* iconOf(int type, int id) {
    return ui::goodsIcon({type, id, 0});
}

bool isWare(int type) {
    return type == GoodsKind::item || type == GoodsKind::equipment;
}

/// Gives the label of the amount.
Label* addMedalStrip(Node* parent, Vec2 position) {
    Node* strip = ui::sprite(parent, "count_bg.png", position);
    ui::sprite(strip, kMedalPicture, {30, strip->getHeight() / 2}).scale(0.5f);
    return ui::bitmapLabel(strip, "", strip->getContentCenter() + Vec2(8, 0))
        .scale(0.8f)
        .color(GAME_DEFAULT_CONTENT_COLOR_1);
}

// A player without a campaign record counts as owning 0, so code that must tell "none" from "no
// record" tests the record itself, as showTotal and onClickExchange do.
int ownedMedals() {
    const PlayerTeamCompaign* campaign = playerData()->getPlayerTeamCompaign();
    return campaign ? campaign->getMedal() : 0;
}

}  // namespace

/// One of the goods. An item or a piece of equipment that the master data lacks shows no icon, name or price; goods of
/// another kind show their price alone.
class MunitionShopCell : public Sprite {
public:
    // The icon made here is a placeholder and the labels start empty. The members must all exist
    // before updateInfo runs, since it removes the old icon and writes to the labels.
    explicit MunitionShopCell(MunitionStoreInfo* goods)
        : Sprite("image/ui/shop_cell.png"), m_frame(ui::sprite(this, "image/ui/shop_cell_selected.png").hidden()),
          m_icon(ui::place(this, BaseIcon::create(), ui::midline(this, 88))),
          m_name(ui::label(this, "", 20, ui::midline(this, 144))), m_price(addMedalStrip(this, ui::midline(this, 25))) {
        updateInfo(goods);
    }

    /// Nothing for no row.
    void updateInfo(MunitionStoreInfo* goods) {
        if (!goods) return;
        // Set before the lookup, because getItemType and getItemId read it. A cell whose goods the
        // master data lacks therefore still knows its goods and can be selected.
        m_goods = goods;
        const auto ware = wareOf(getItemType(), getItemId());
        if (!ware && isWare(getItemType())) return;
        if (ware) {
            // The old icon leaves the cell before its pointer is replaced, so filling a cell again
            // does not stack one icon on another.
            m_icon->removeFromParent();
            m_icon = ui::place(this, iconOf(getItemType(), getItemId()), ui::midline(this, 88));
            m_name->setText(ware->name);
            m_name->setColor(Util::getGradeColor(ware->grade));
        }
        m_price->setText(std::to_string(getMedalCount()));
    }

    MunitionStoreInfo* getGoods() const { return m_goods; }
    /// 1, an item, until the cell has its goods.
    int getItemType() const { return m_goods ? m_goods->getItemType() : GoodsKind::item; }
    int getItemId() const { return m_goods ? m_goods->getItemId() : 0; }
    int getMedalCount() const { return m_goods ? m_goods->getMedal() : 0; }
    /// The goods' row in the store.
    int getId() const { return m_goods ? m_goods->getId() : 0; }
    void select(bool selected) { m_frame->setVisible(selected); }

private:
    // Null until updateInfo is given a row, which is why the getters that read through it have
    // fallback values.
    Ref<MunitionStoreInfo> m_goods;
    Node* m_frame;
    Node* m_icon;
    Label* m_name;
    Label* m_price;
};

// The order of calls matters. addGoods selects the first cell, which writes to the detail area,
// the quantity and the total, so addOrderForm has to come before it. showMedals needs the labels
// from both addCounters and addOrderForm.
MunitionStoreLayer::MunitionStoreLayer() {
    addCounters();
    addTitle("munition_store_lbl_title.png")->setZOrder(1);
    m_board = addBoard("image/ui/munition_store_bg.jpg", 38);
    addBorderTo(m_board, m_board->getHeight());
    ui::sprite(m_board, "munition_store_lbl_tips.png", {290, 435});
    addOrderForm();
    addGoods();
    showMedals();
}

void MunitionStoreLayer::addCounters() {
    const Vec2 position = ui::fromTopLeft(background(), {350, 38});
    Node* vip = ui::sprite(background(), "top_bg_vip.png", position);
    ui::bitmapLabel(vip, std::to_string(playerData()->getPlayerInfo()->getVipLevel()), {116, 24}).color(GAME_YELLOW);
    Node* purse = ui::sprite(background(), "top_bg_diamond.png", position + Vec2(220, 5));
    ui::sprite(purse, kMedalPicture, {20, 19}).scale(0.65f);
    // Shows 0 only until showMedals writes the real amount at the end of the constructor.
    m_medals = ui::bitmapLabel(purse, "0", {90, 19}, "font/ui_font_4.fnt").scale(0.85f);
}

void MunitionStoreLayer::addOrderForm() {
    m_details = ui::node(m_board);
    ui::label(m_board, tr("STRING_MUNITION_STORE_TIPS_0"), 20, {640, 210}, GAME_DEFAULT_TIPS_COLOR_1);
    Node* strip = ui::sprite(m_board, "munition_store_num_bg.png", {800, 210});
    m_quantityLabel =
        ui::bitmapLabel(strip, "", strip->getContentCenter()).scale(0.8f).color(GAME_DEFAULT_CONTENT_COLOR_1);
    ui::label(m_board, tr("STRING_MUNITION_STORE_TIPS_1"), 20, {640, 140}, GAME_DEFAULT_TIPS_COLOR_1);
    m_total = addMedalStrip(m_board, {790, 140});

    Menu* buttons = ui::menu(m_board, controlPriority());
    ui::button(buttons, "btn_minus_1.png", {720, 210}, {this, &MunitionStoreLayer::onClickMinus});
    ui::button(buttons, "btn_plus_1.png", {880, 210}, {this, &MunitionStoreLayer::onClickPlus});
    ui::button(buttons, "munition_store_btn_exchange.png", {760, 60}, {this, &MunitionStoreLayer::onClickExchange});
}

void MunitionStoreLayer::addGoods() {
    // The same cells go into two lists: this one is handed to the grid, while m_cells keeps their
    // own type for select and for the hit test in onTouchEnded.
    std::vector<Node*> cells;
    for (MunitionStoreInfo* goods : masterData()->getMunitionStoreArray()) {
        auto* cell = make<MunitionShopCell>(goods);
        onTap(cell, [this, cell] { select(cell); });
        m_cells.push_back(cell);
        cells.push_back(cell);
    }
    CardGrid* list = ui::place(m_board, CardGrid::create({575, 395}, 3, {190, 185}, controlPriority()), {5, 15});
    list->setCardCorner({0, 0});
    list->setTopLift(20);
    list->setCards(cells);
    // With no goods at all nothing is selected, and getTotal then answers 0.
    if (!m_cells.empty()) select(m_cells.front());
}

void MunitionStoreLayer::select(MunitionShopCell* cell) {
    for (MunitionShopCell* each : m_cells) each->select(each == cell);
    // Has to be set before updateInfo, because the total shown there is worked out from the
    // selected goods.
    m_selected = cell->getGoods();
    updateInfo(cell->getItemType(), cell->getItemId());
}

// Price times quantity: goods at 30 medals with a quantity of 4 give 120. Without a selection it
// is 0.
int MunitionStoreLayer::getTotal() const {
    return m_selected ? m_selected->getMedal() * m_quantity : 0;
}

void MunitionStoreLayer::showMedals() {
    m_medals->setText(std::to_string(ownedMedals()));
    // The colour of the total depends on the medals owned, so it is refreshed whenever their
    // number is.
    showTotal();
}

void MunitionStoreLayer::updateInfo(int itemType, int itemId) {
    // An item or piece that the master data lacks leaves the area and the quantity as they were.
    if (isWare(itemType) && !wareOf(itemType, itemId)) return;
    showWare(itemType, itemId);
    m_quantity = 1;
    showQuantity();
}

void MunitionStoreLayer::showWare(int itemType, int itemId) {
    if (const auto ware = wareOf(itemType, itemId)) {
        // Each showing builds its nodes anew, so the former ones are cleared first. This also lets
        // exchangeSuccessed call the method again for the same goods.
        m_details->removeAllChildren();
        ui::place(m_details, iconOf(itemType, itemId), {660, 370});
        ui::label(m_details, ware->name, 20, {810, 390}, GAME_DEFAULT_TIPS_COLOR_3);
        ui::label(m_details, tr("STRING_COMPAIGN_SHOP_TIPS_1", ware->owned), 20, {810, 350},
                  GAME_DEFAULT_CONTENT_COLOR_1);
        KrLabelTTF* description = ui::label(m_details, ware->description, 20, {755, 320}).anchor(Anchor::top);
        description->setDimensions({280, 75});
    }
}

void MunitionStoreLayer::showQuantity() {
    m_quantityLabel->setText(std::to_string(m_quantity));
    m_total->setText(std::to_string(getTotal()));
    showTotal();
}

void MunitionStoreLayer::showTotal() {
    // Having exactly enough counts as enough: for a total of 120, 120 medals give white and 119
    // give red. Without a campaign record the colour is left alone.
    if (playerData()->getPlayerTeamCompaign()) m_total->setColor(ownedMedals() >= getTotal() ? GAME_WHITE : GAME_RED);
}

void MunitionStoreLayer::changeQuantity(int change) {
    AudioManager::playUIOpenEffect();
    // A total of 0 means that nothing is selected or that the goods cost nothing; the quantity
    // then stays as it is, though the click is still heard.
    if (getTotal() == 0) return;
    // The quantity stops at both ends: minus at 1 leaves 1, and plus at 99 leaves 99.
    m_quantity = std::clamp(m_quantity + change, 1, kMostAtOnce);
    showQuantity();
}

bool MunitionStoreLayer::onTouchBegan(Touch& touch) {
    m_touchStart = touch.getLocation();
    m_touchMoved = false;
    return FortScreen::onTouchBegan(touch);
}

void MunitionStoreLayer::onTouchMoved(Touch& touch) {
    // Once set, the flag holds until the next touch begins, so a finger that wanders off and comes
    // back to its start does not count as a tap.
    if (touch.getLocation().distance(m_touchStart) > kTapSlop) m_touchMoved = true;
    FortScreen::onTouchMoved(touch);
}

void MunitionStoreLayer::onTouchEnded(Touch& touch) {
    FortScreen::onTouchEnded(touch);
    // A tap beside every cell takes every frame away; the selection stays.
    const Vec2 point = touch.getLocation();
    const bool onCell = std::ranges::any_of(m_cells, [point](const Node* cell) { return isHit(cell, point); });
    if (!m_touchMoved && !onCell) {
        for (MunitionShopCell* cell : m_cells) cell->select(false);
    }
}

// The checks run in order and the first that fails ends the exchange: a selected row with an id
// other than 0, a campaign record, enough medals, then room in the bag.
void MunitionStoreLayer::onClickExchange() {
    AudioManager::playUIOpenEffect();
    if (!ui::require(m_selected && m_selected->getId() != 0, "STRING_MUNITION_STORE_TIPS_3") ||
        !playerData()->getPlayerTeamCompaign())
        return;
    if (!ui::require(ownedMedals() >= getTotal(), "STRING_MUNITION_STORE_TIPS_2")) return;
    // Equipment asks for room for each piece, anything else for a single place: 5 pieces ask for
    // 5, 5 of an item ask for 1.
    if (!ui::requireBagRoom(m_selected->getItemType() == GoodsKind::equipment ? m_quantity : 1)) return;
    // Only the row and the quantity are sent. No medals are taken off here; the amounts change
    // when exchangeSuccessed stores the reply.
    WebApi::exchangeItem(m_selected->getId(), m_quantity,
                         {this, &MunitionStoreLayer::exchangeSuccessed, &MunitionStoreLayer::apiFailed});
}

void MunitionStoreLayer::exchangeSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Must come before the labels are refreshed, since they read the player data that this
    // updates.
    reply->store(keys::playerItemArray.withNotices(), keys::playerEquipmentArray.withNotices(),
                 keys::playerBagItemArray, keys::playerTeamCompaign);
    // The quantity is not reset, unlike after a pick, so the same order can be placed again at
    // once.
    showMedals();
    // The count owned is shown anew, which would otherwise stay short of what the exchange has just given.
    if (m_selected) showWare(m_selected->getItemType(), m_selected->getItemId());
}

void MunitionStoreLayer::apiFailed() {
    Reply::failed();
}

void MunitionStoreLayer::deactivateFrom(FortScene& scene) const {
    scene.deactivateMunitionStoreLayer();
}
