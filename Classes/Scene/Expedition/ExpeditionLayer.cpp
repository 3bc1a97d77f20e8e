/*
 * Builds the map with its nodes, the side bar and two dialogs, and turns taps into calls to the
 * server. A reply first passes Reply::accept, then its records go into the shared store, and the
 * screen is drawn from that store, so the layer itself remembers little beyond the last node
 * tapped. The constructor shows what is stored already, and onEnter asks for the current info. The
 * scene must be set after construction, as the rules and the opponent dialog depend on it.
 */
#include "Scene/Expedition/ExpeditionLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Stores.h"
#include "Model/Mode/ExpeditionRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Expedition/ExpeditionDialogs.h"
#include "Scene/Expedition/ExpeditionItem.h"
#include "Scene/Expedition/ExpeditionRules.h"
#include "Scene/Expedition/ExpeditionScene.h"
#include "Scene/Expedition/ExpenditonShopLayer.h"
#include "Scene/Transition/TransitionScene.h"
#include "Web/WebApi.h"
#include "Widget/Button/GameMenu.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr int kTouchPriority = -141;
constexpr Size kMapSize{2270, 515};
// The second picture starts at 1 * 2000 and covers the last 270 of the map's 2270.
constexpr float kMapTileWidth = 2000;
constexpr int kDialogZ = 1000;

/// Nothing until the server has told how many were used.
std::optional<int> resetsLeft() {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    const PlayerExpeditionInfo* info = playerData()->getPlayerExpeditionInfo();
    // Without a count, updateResetsLeft keeps the text it has, and onClickReset sends the request
    // and leaves the answer to the server.
    if (!player || !info) return std::nullopt;
    return expeditionRules::resetsLeft(player->getVipLevel(), info->getRefreshTimes());
}

}  // namespace

ExpeditionLayer::ExpeditionLayer() {
    enableTouch(kTouchPriority);
    setMenuPriority(kTouchPriority);
    addBackground();
    addBorder(kMapSize.height);
    addTopBanner(100);
    addMap();
    addSideBar();
    addReturnButton({this, &ExpeditionLayer::onClickReturn})
        ->setPosition(ui::visiblePoint(Anchor::topLeft) + Vec2(80, -37 * ui::scaleFactor()));
    m_opponentDialog = ui::place(this, make<ExpeditionOpponentTips>()).z(105);
    m_rewardDialog = ui::place(this, make<ExpeditionRewardLayer>()).z(110);
    // The handler uses the coin tip, which addMap has made by now.
    onAnyTouch([this] { m_coinTip->setVisible(false); });
    // Comes last because it fills m_nodes, may move m_arrow and writes to m_resetsLeft, which
    // addMap and addSideBar create.
    updateInfo();
}

void ExpeditionLayer::setExpeditionScene(ExpeditionScene* scene) {
    m_scene = scene;
    m_opponentDialog->setExpeditionScene(scene);
}

void ExpeditionLayer::addMap() {
    m_map =
        ui::scrollView(background(), {200, 0, 842, kMapSize.height}, controlPriority(), ScrollDirection::horizontal);
    m_map->setContainerSize(kMapSize);
    for (const int tile : {0, 1}) {
        ui::sprite(m_map, fmt::format("image/ui/expedition_map_{}.jpg", tile), {tile * kMapTileWidth, 0})
            .anchor(Anchor::bottomLeft);
    }
    ui::sprite(m_map, "image/ui/bk_expedition_map.png", {0, 0}).anchor(Anchor::bottomLeft);
    m_nodes = ui::gameMenu(m_map, kTouchPriority);
    // A tap on a node is the node's: it must not reach the layer, which hides the coin tip. The map, which scrolls,
    // is asked before the nodes.
    m_nodes->setSwallowsTouches(true);
    // Hidden until markNext finds a node to point at. Arrow and coin tip hang on the map, not on
    // m_nodes, so they outlive the clearing in updateInfo.
    m_arrow = ui::sprite(m_map, "expedition_icon_arrow.png", {0, 0}).hidden();
    m_coinTip = ui::place(m_map, make<RewardTips>()).z(100).hidden();

    Node* board = ui::sprite(background(), "expedition_bg.png", {623, 522});
    ui::sprite(board, "expedition_lbl_title.png", board->getContentCenter() + Vec2(0, 10));
}

void ExpeditionLayer::addSideBar() {
    Node* board = ui::sprite(background(), "expedition_grade_bg.png", {147, 100});
    ui::sprite(board, "expedition_label_left_times.png", {42, 130});
    m_resetsLeft = ui::label(board, "0", 22, {80, 130}).anchor(Anchor::left);

    // The buttons are measured from the top of the visible area: at a height of 640 they stand at
    // 490, 390 and 70.
    const float top = ui::visibleRect().size.height;
    Menu* buttons = ui::menu(background(), kTouchPriority).z(3);
    ui::button(buttons, "expedition_btn_rule.png", {143, top - 150}, {this, &ExpeditionLayer::onClickRule});
    ui::button(buttons, "expedition_btn_reward.png", {148, top - 250}, {this, &ExpeditionLayer::onClickShop});
    ui::button(buttons, "expedition_btn_reset.png", {143, top - 570}, {this, &ExpeditionLayer::onClickReset});
}

void ExpeditionLayer::onEnter() {
    ScreenLayer::onEnter();
    WebApi::getExpeditionInfo({this, &ExpeditionLayer::getExpeditionInfoSuccess, &ExpeditionLayer::apiFailed});
}

void ExpeditionLayer::getExpeditionInfoSuccess(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Data that isn't an object leaves the stored info as it was. The label is written either way,
    // and the chain needs no redraw, since only the info has changed.
    if (reply->data().isObject()) playerData()->setPlayerExpeditionInfo(PlayerExpeditionInfo::create(reply->data()));
    updateResetsLeft();
}

// ---- The chain

void ExpeditionLayer::updateInfo() {
    // The nodes are made anew each time, so an item never has to go back from opened to closed or
    // from bright to grey.
    m_nodes->removeAllChildren();
    for (const ExpeditionMap* node : masterData()->getExpeditionMapArray()) {
        const int id = node->getId();
        const Vec2 position(node->getPositionX(), node->getPositionY());
        const PlayerExpedition* record = playerData()->getPlayerExpeditionById(id);
        auto* item = make<ExpeditionItem>(*node, [this, id] { onClickItem(id); });
        item->updateInfo(record);
        m_nodes->add(item, position);
        // Finds the node to play next. With nodes 1 to 4 done, 5 passes; 6 doesn't, as the one
        // before it is still open.
        if (record && !record->isDone() && expeditionRules::isReached(id)) markNext(id, position);
    }
    updateResetsLeft();
}

void ExpeditionLayer::markNext(int nodeId, Vec2 position) {
    m_arrow->setVisible(true);
    m_arrow->setPosition(position + Vec2(-20, 75));
    // The bobbing is made of relative moves and never ends. A second one on top of the first would
    // move the arrow twice as far.
    m_arrow->stopAllActions();
    m_arrow->runAction(forever(sequence(moveBy(0.5f, {0, 35}), moveBy(0.5f, {0, -35}))));
    if (const auto offset = expeditionRules::scrollOffset(nodeId, position.x)) m_map->setContentOffset({*offset, 0});
}

void ExpeditionLayer::updateResetsLeft() {
    if (const auto left = resetsLeft()) m_resetsLeft->setText(std::to_string(*left));
}

void ExpeditionLayer::onClickItem(int nodeId) {
    AudioManager::playUIOpenEffect();
    // The opponent's reply comes back with nothing but its body, so the node it belongs to is
    // remembered here.
    m_chosenNode = nodeId;
    const ExpeditionMap* node = masterData()->getExpeditionMap(nodeId);
    if (!node) return;
    if (node->getType() == ExpeditionMap::chest) return chestTouched(*node);
    WebApi::getExpeditionOpponent(
        nodeId, {this, &ExpeditionLayer::getExpeditionOpponentSuccessed, &ExpeditionLayer::apiFailed});
}

// Asks for the reward only while the chest is unopened and the fight before it, found as id - 1,
// is done. Chest 6 thus waits for fight 5, and until then a tap shows the coins it holds. If
// either record is absent, the tap does nothing more.
void ExpeditionLayer::chestTouched(const ExpeditionMap& chest) {
    const int id = chest.getId();
    const PlayerExpedition* record = playerData()->getPlayerExpeditionById(id);
    const PlayerExpedition* fight = playerData()->getPlayerExpeditionById(id - 1);
    if (!record || !fight) return;
    if (!record->isDone() && fight->isDone()) {
        return WebApi::getExpeditionReward(
            id, {this, &ExpeditionLayer::getExpeditionRewardSuccessed, &ExpeditionLayer::apiFailed});
    }
    m_coinTip->setPosition(expeditionRules::coinTipPosition(id, {chest.getPositionX(), chest.getPositionY()}));
    m_coinTip->show(record->getCoin());
}

void ExpeditionLayer::getExpeditionOpponentSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Goes before the lookup, so that the dialog gets the stage as this reply has left it.
    reply->store(keys::playerExpedition);
    const PlayerExpedition* stage = playerData()->getPlayerExpeditionById(m_chosenNode);
    if (!stage || !reply->has("opponent")) return;
    m_opponentDialog->activate();
    m_opponentDialog->updateInfo(ExpeditionOpponent::create(reply->get("opponent")), *stage);
}

void ExpeditionLayer::getExpeditionRewardSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerExpedition, keys::playerExpeditionInfo);
    if (reply->has("expeditionReward")) {
        m_rewardDialog->updateInfo(ExpeditionReward::create(reply->get("expeditionReward")));
        m_rewardDialog->activate();
    }
    reply->store(keys::playerInfo.withNotices(), keys::playerItemArray.withNotices(), keys::playerBagItemArray);
    // Draws the chest as opened and moves the arrow on: once chest 6 is done, node 7 counts as
    // reached.
    updateInfo();
}

// ---- The side bar

void ExpeditionLayer::onClickReset() {
    AudioManager::playUIOpenEffect();
    // A negative count is refused like zero. At VIP 3 with one reset used, 1 - 1 = 0 gives the
    // tip.
    if (const auto left = resetsLeft(); left && *left <= 0) return ui::tip("STRING_EXPEDITION_TIP_3");
    WebApi::resetExpeditionMap({this, &ExpeditionLayer::resetExpeditionMapSuccessed, &ExpeditionLayer::apiFailed});
}

void ExpeditionLayer::resetExpeditionMapSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // A reset concerns the chain, the heroes' health and the number of resets used, so all three
    // are stored before anything is redrawn.
    reply->store(keys::playerExpeditionArray, keys::playerExpeditionHeroArray, keys::playerExpeditionInfo);
    // When node 1 is next, scrollOffset gives nothing and updateInfo leaves the scroll alone, so
    // the map is moved back to its start here.
    m_map->setContentOffset({0, 0});
    updateInfo();
}

void ExpeditionLayer::onClickRule() {
    AudioManager::playUIOpenEffect();
    if (m_scene) m_scene->activateExpeditionRuleLayer();
}

void ExpeditionLayer::onClickShop() {
    AudioManager::playUIOpenEffect();
    // A new shop for each opening; the closed one before it has nothing left to show.
    if (m_shop) m_shop->removeFromParent();
    m_shop = ui::place(this, make<ExpenditonShopLayer>()).z(kDialogZ).get();
    m_shop->setExpenditonLayer(this);
    // Comes before activate, because the shop looks up its goods in this master data.
    masterData()->initAllExpenditionShopList();
    m_shop->activate();
}

void ExpeditionLayer::onClickReturn() {
    AudioManager::playUICloseEffect();
    TransitionScene::switchDirectlyTo(SceneIdentifier::hub, SceneIdentifier::expedition);
}

void ExpeditionLayer::apiFailed(HttpResponse* response) {
    Reply::offerResend(response);
}
