/*
 * Runs the shop screen: it pages through the goods of the chosen tab in four reused cells and
 * sends a press on a cell down one of three ways to buy. Recharge goods go to the recharge node,
 * VIP packs are bought singly at once, and the rest pass through the count dialog, whose answer
 * comes back to the same purchase method as the packs. A reply is stored first and the screen is
 * then redrawn from the stores, so the cells hold no purchase state of their own.
 */
#include "Scene/Shop/ShopScene.h"

#include "Manager/AudioManager.h"
#include "Manager/PayManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Activity/SubscriptionEvents.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Item/ShopRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Shop/ShopBuyNumLayer.h"
#include "Scene/Shop/ShopItem.h"
#include "Scene/Shop/ShopRecharge.h"
#include "Scene/Shop/ShopVipLayer.h"
#include "Scene/Shop/VipStrip.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/Codes.h"
#include "Web/WebApi.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/Overlay/CommitLayer.h"
#include "Widget/Tips/IconTips.h"

namespace {

/// Ahead of the menus, so that every touch hides the tooltip.
constexpr int kTouchPriority = -130;
constexpr int kDialogZ = 200;
constexpr int kTipsZ = 100;
constexpr int kFirstTabTag = 100;
constexpr float kSecondsBetweenPresses = 1;
/// Items of this kind take no room in the bag.
constexpr int kUnbaggedItem = 6;

// The tabs get tags 101 to 104, and the tap handler subtracts the same base to get the type back.
int tagOf(SHOP_TYPE type) {
    return kFirstTabTag + static_cast<int>(type);
}

// A card that has run out does not count, so it can be bought again.
bool isOwnedMonthCard(const ShopItemInfo& goods) {
    const PlayerActivityYueka* card = playerData()->getPlayerActivityYueka();
    return goods.getShopItemId() == ActivityYuekaParams::kShopItemId && card && card->isEffect();
}

// Anything other than a plain item needs room, and so does an item the master data lacks: in doubt
// the bag is checked.
bool needsBagRoom(const ShopItemInfo& goods) {
    if (goods.getShopItemType() != GoodsKind::item) return true;
    const ItemInfo* item = masterData()->getItemInfo(goods.getShopItemId());
    return !item || item->getType() != kUnbaggedItem;
}

}  // namespace

// The layer's constructor has already opened the recharge tab, so asking for that tab ends at the
// check in `setShopType`, while another tab replaces it.
Scene* ShopScene::scene(int type, int page) {
    auto* scene = make<ShopScene>();
    scene->add(make<ShopLayer>())->setShopType(static_cast<SHOP_TYPE>(type), page);
    return scene;
}

// The order matters: the tooltip must exist before the VIP strip and the cells' taps that use it,
// and the cells, page label and tabs before `showTab` fills them. The recharge node is a child of
// this layer, so it leaves the scene together with the shop.
ShopLayer::ShopLayer() {
    setTouchPriority(kTouchPriority);
    addBackground();
    addTopBanner();
    addTitle("shop_label.png");
    addTips();
    addVipStrip();
    addGoodsPanel();
    addTabs();
    addReturnButton({this, &ShopLayer::returnMainTouched})->setPositionX(ui::visibleRect().minX() + 79);

    m_countDialog =
        ui::place(this, make<ShopBuyNumLayer>([this](int id, int count) { shopBuy(id, count); })).z(kDialogZ);
    m_vipDialog = ui::place(this, ShopVipLayer::create()).z(kDialogZ);
    m_vipDialog->setShopLayer(this);
    m_recharge = add(make<ShopRecharge>(weakCall(this, &ShopLayer::refresh)));

    updateVipInfo();
    showTab(SHOP_TYPE::recharge, 0);
}

ShopLayer::~ShopLayer() = default;

void ShopLayer::addTips() {
    m_tips = ui::place(background(), make<IconTips>(this, TipSide::aboveOrBelow, TipSide::aboveOrBelow)).z(kTipsZ);
    onAnyTouch(weakCall(m_tips, &IconTips::hide));
}

void ShopLayer::addVipStrip() {
    m_vipStrip = ui::place(background(), make<VipStrip>(m_tips), {234, 294});
    ui::button(menu(), "shop_btn_view_vip.png", m_vipStrip->getPosition() + Vec2(0, 102),
               {this, &ShopLayer::viewVipTouched});
}

void ShopLayer::addGoodsPanel() {
    Node* panel = ui::sprite(background(), "shop_bg_2.png", {682, 291});
    for (int i = 0; i < kGoodsPerPage; ++i) {
        // The cells are made once and refilled on a page turn. The buy callback therefore takes
        // the id at the time of the press instead of binding one here.
        m_cells[i] = ui::place(panel, make<ShopItem>([this](int goodsId) { buyTouched(goodsId); }),
                               ui::gridPosition(i, 2, {171, 333}, {280, 206}));
        ItemIcon* icon = m_cells[i]->getItemIcon();
        onTap(icon, [this, icon] { showGoodsTip(*icon); });
    }

    Node* plate = ui::sprite(panel, "shop_num_bg.png", ui::midline(panel, -20, 13));
    m_pageLabel = ui::label(plate, "", 20, plate->getContentCenter());
    ui::button(menu(), "btn_previous.png", panel->getPosition() + Vec2(-137, -240),
               {this, &ShopLayer::previousTouched});
    ui::button(menu(), "btn_next.png", panel->getPosition() + Vec2(163, -240), {this, &ShopLayer::nextTouched});
}

void ShopLayer::addTabs() {
    using enum SHOP_TYPE;
    m_tabs = ui::radioMenu(background());
    Vec2 position(1006, 470);
    for (const auto& [type, name] :
         {std::pair{recharge, "recharge"}, {daily, "daily"}, {hero, "hero"}, {vipPacks, "vip"}}) {
        ui::tab(m_tabs, fmt::format("shop_btn_{}_1.png", name), fmt::format("shop_btn_{}_2.png", name), position,
                {this, &ShopLayer::changeShopType})
            .tag(tagOf(type));
        // Each tab sits 80 below the one before: 470, 390, 310 and 230.
        position.y -= 80;
    }
}

// ---- Tabs and pages

void ShopLayer::setShopType(SHOP_TYPE type, int page) {
    // A tap on the open tab would otherwise throw the player back to its first page.
    if (type == m_type) return;
    AudioManager::playUIOpenEffect();
    showTab(type, page);
}

void ShopLayer::changeShopType(MenuItem* sender) {
    setShopType(static_cast<SHOP_TYPE>(sender->getTag() - kFirstTabTag), 0);
}

// Runs when the player agrees to recharge for want of diamonds. If the recharge tab is already
// open, its page stays.
void ShopLayer::goRecharge() {
    if (m_type != SHOP_TYPE::recharge) showTab(SHOP_TYPE::recharge, 0);
}

void ShopLayer::showTab(SHOP_TYPE type, int page) {
    // A type without a button, which a caller's plain number can produce, leaves the selection as
    // it was.
    if (auto* button = m_tabs->getChildByTag<MenuItem>(tagOf(type))) m_tabs->setSelectedItem_(button);
    m_type = type;
    loadShopItemInfo(page);
}

void ShopLayer::loadShopItemInfo(int page) {
    // A negative "page_num" would read goods before the list's start.
    m_page = std::max(page, 0);
    const std::vector<ShopItemInfo*> goods = masterData()->getShopItemArrayByType(static_cast<int>(m_type));
    // The layer keeps its own references to the goods, so turning pages does not ask the master
    // data again.
    m_goods.assign(goods.begin(), goods.end());
    updateShopItemInfo();
}

int ShopLayer::pageCount() const {
    // Rounds up: 8 goods make 2 pages, 9 make 3, and an empty list makes 0.
    return (static_cast<int>(m_goods.size()) + kGoodsPerPage - 1) / kGoodsPerPage;
}

void ShopLayer::nextTouched() {
    turnPage(1);
}

void ShopLayer::previousTouched() {
    turnPage(-1);
}

void ShopLayer::turnPage(int step) {
    AudioManager::playUIOpenEffect();
    // Stops at both ends instead of wrapping round. Going forward also stops when the page is
    // already past the last one.
    if (step > 0 ? m_page + 1 >= pageCount() : m_page == 0) return;
    m_page += step;
    updateShopItemInfo();
}

void ShopLayer::updateShopItemInfo() {
    m_pageLabel->setText(fmt::format("{}/{}", m_page + 1, pageCount()));
    int index = m_page * kGoodsPerPage;
    for (ShopItem* cell : m_cells) {
        // Cells beyond the end of the list are given null and hide. With 9 goods, the third page
        // starts at index 8 and shows one cell.
        cell->updateInfo(index < std::ssize(m_goods) ? m_goods[index].get() : nullptr);
        ++index;
    }
}

void ShopLayer::updateVipInfo() {
    m_vipStrip->updateVipInfo();
}

// Runs after a purchase is credited. It redraws the current page without reloading the list, so
// the player stays where they were.
void ShopLayer::refresh() {
    updateVipInfo();
    updateShopItemInfo();
}

void ShopLayer::apiFailed() {
    Reply::failed();
}

void ShopLayer::loadingOn() {
    m_recharge->loadingOn();
}

void ShopLayer::sendVerifyRequest() {
    m_recharge->sendVerifyRequest();
}

void ShopLayer::addOrderSeccessed(const char* body) {
    m_recharge->addOrderSeccessed(body);
}

void ShopLayer::addOrderFailed() {
    m_recharge->addOrderFailed();
}

void ShopLayer::verifyReceiptSeccessed(const char* body) {
    m_recharge->verifyReceiptSeccessed(body);
}

void ShopLayer::verifyReceiptFailed() {
    m_recharge->verifyReceiptFailed();
}

void ShopLayer::viewVipTouched() {
    AudioManager::playUIOpenEffect();
    m_vipDialog->activate();
}

void ShopLayer::returnMainTouched() {
    AudioManager::playUICloseEffect();
    TransitionScene::switchDirectlyTo(SceneIdentifier::hub, SceneIdentifier::shop);
}

// ---- Buying

void ShopLayer::setClicked() {
    m_clicked = true;
    scheduleOnce(&ShopLayer::setButtonEnable, kSecondsBetweenPresses);
}

// The flag is raised before the other checks, so a press that ends in a tip or a full bag also
// blocks the cells for the second. An unknown id returns earlier and blocks nothing.
void ShopLayer::buyTouched(int goodsId) {
    ShopItemInfo* goods = masterData()->getShopItemInfo(goodsId);
    if (!goods || getClicked()) return;
    setClicked();
    AudioManager::playUIOpenEffect();
    // The month card is stopped here because a recharge order does not pass through the refusals
    // in `shopBuy`.
    if (isOwnedMonthCard(*goods)) return ui::tip("STRING_ACTIVITY_TIPS_5");

    const auto type = static_cast<SHOP_TYPE>(goods->getType());
    if (type == SHOP_TYPE::recharge) {
        m_recharge->order(goodsId);
    } else if (type == SHOP_TYPE::vipPacks) {
        if (ui::requireBagRoom()) shopBuy(goodsId, 1);
    } else if (!needsBagRoom(*goods) || ui::requireBagRoom()) {
        // Nothing is bought yet: the dialog calls `shopBuy` with the id and the chosen count.
        activateSelectNumLayer(goodsId);
    }
}

/// Below an icon in the upper half of the screen, else above it, wherever that may reach.
void ShopLayer::showGoodsTip(const ItemIcon& icon) {
    Node* tip = m_tips->showItem(icon.getItemId(), &icon);
    if (!tip) return;
    const Rect box = icon.getWorldBoundingBox();
    // Half of both heights makes the edges meet: an icon 80 high and a tip 120 high are set 100
    // apart, centre to centre. The tip must already be shown, as its size depends on its content.
    const float offset = box.size.height / 2 + tip->getWorldBoundingBox().size.height / 2;
    const bool below = box.center().y > ui::visibleRect().center().y;
    // Both boxes are measured in world coordinates, so the point is converted to the tooltip
    // layer's own before it is used.
    tip->setPosition(m_tips->toNodeSpace(box.center() + Vec2(0, below ? -offset : offset)));
}

void ShopLayer::activateSelectNumLayer(int goodsId) {
    // Filled before it opens, so that it never shows the goods of an earlier press.
    m_countDialog->updateInfo(goodsId);
    m_countDialog->activate();
}

void ShopLayer::shopBuy(int goodsId, int count) {
    // The goods are looked up afresh, since the count dialog hands back just an id some time after
    // the press.
    const ShopItemInfo* goods = masterData()->getShopItemInfo(goodsId);
    if (!goods) return;
    // The limits and the balance are checked on the device first, so a refused purchase sends no
    // request and settles no hint.
    if (const auto refusal = shop::refusalOf(*goods, count)) return refuse(*refusal);
    if (const auto hint = shop::vipHintOf(goods->getShopItemId())) {
        // The hint is settled when the request is sent, without waiting for the reply.
        PreferenceManager::sharedInstance()->updatePlayerTipsByExtra(*hint, TipType::kVipLevel);
    }
    WebApi::shopBuy(goodsId, count, {this, &ShopLayer::shopBugSuccessed, &ShopLayer::apiFailed});
}

void ShopLayer::refuse(shop::Refusal refusal) {
    switch (refusal) {
    case shop::Refusal::vipTooLow: return ui::tip("STRING_SHOP_TIPS_9");
    case shop::Refusal::limitReached: return ui::tip("STRING_SHOP_TIPS_4");
    case shop::Refusal::coins: return ui::tip("STRING_ERROR_COIN_NOT_ENOUGH");
    case shop::Refusal::diamonds:
        // Lack of diamonds is the one refusal that offers a way on: agreeing opens the recharge
        // tab.
        return CommitLayer::CommitOn(tr("STRING_RECHARGE_DIAMOND_TIPS"), weakCall(this, &ShopLayer::goRecharge));
    }
}

void ShopLayer::getDiamond() {
    WebApi::getDiamond(playerData()->getPlayerInfo()->getId(), {this, &PayManager::getDiamondSuccessed, Reply::failed});
}

void ShopLayer::getOpenCharge(const char* body) {
    const auto reply = Reply::accept(body);
    // A reply without the field leaves the stored switch as it was.
    if (reply && reply->has("openCharge")) playerData()->setOpenCharge(reply->get("openCharge").asBool());
}

void ShopLayer::updateTipsSuccess(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerTipsArray);
}

void ShopLayer::shopBugSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Storing must come before the refresh, because the strip and the cells read the new level,
    // balance and purchase counts from the stores.
    reply->store(keys::playerEquipmentArray.withNotices(), keys::playerBagItemArray, keys::playerInfo.withNotices(),
                 keys::playerItem.withNotices(), keys::playerShopRecord, keys::playerActivityYueka, keys::annexArray);
    refresh();
}
