/*
 * Fills a pop-up table with the player's accounts and switches to the one that is tapped.
 * updateInfo takes a copy of the account list, and the table then draws its row count and cells
 * from that copy, so no row shows before it has run. A tap on another account sends a bind
 * request. An accepted reply replaces the bound accounts, the user id and the user's servers and
 * then closes the dialog, while a refusal leaves all of them as they were.
 */
#include "Scene/Start/BindLayer.h"

#include "Manager/Reply.h"
#include "Manager/ResultManager.h"
#include "Manager/Stores.h"
#include "Model/Player/AccountRecords.h"
#include "Scene/Start/StartReplies.h"
#include "Web/Network/ReplyWatch.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr Size kCellSize{345, 64};

}  // namespace

BindLayer::BindLayer() : DialogLayer(20) {
    setZOrder(100);
    addPanel("channel_bg.png", -6);
    ui::sprite(panel(), "channel_lbl_title.png", ui::belowTop(panel(), 40));
    ui::label(panel(), tr("STRING_BIND_ROLE"), 22, ui::fromTopLeft(panel(), {35, 90}), GAME_DEFAULT_TIPS_COLOR_1)
        .anchor(Anchor::left);
    m_table = ui::table(panel(), {40, 33, 345, 290}, controlPriority(),
                        {.size = kCellSize,
                         .count = [this] { return static_cast<int>(m_accounts.size()); },
                         .make = [this](int index) { return makeCell(index); },
                         .onTap = [this](int index) { tableCellTouched(index); }},
                        TableView::Order::bottomUp);
    addCloseButton();
    raiseMenuAfterPopIn();
    raiseAfterPopIn(m_table, controlPriority());
}

BindLayer::~BindLayer() = default;

void BindLayer::updateInfo() {
    const std::vector<UserInfo*> accounts = playerData()->getUserInfoArray();
    // The table counts its rows from the bottom up, so the copy is reversed to put the first
    // account at the top: A, B, C become C, B, A, and A gets index 2.
    m_accounts.assign(accounts.rbegin(), accounts.rend());
    m_table->reloadData();
}

Node* BindLayer::makeCell(int index) const {
    const int channelId = m_accounts[index]->getChannelId();
    Node* cell = Node::create();
    cell->setTag(channelId);
    ui::sprite(cell, "channel_item_bg.png", kCellSize.center());
    ui::sprite(cell, fmt::format("channel_{}.png", channelId), {40, 32});
    ui::label(cell, tr(fmt::format("STRING_CHANNEL_{}", channelId)), 30, kCellSize.center());
    // The highest index is the topmost row and so the first account of the player data; of three
    // accounts it is index 2 that gets the mark.
    if (index == std::ssize(m_accounts) - 1) ui::sprite(cell, "channel_icon_select.png", {kCellSize.width - 40, 32});
    return cell;
}

void BindLayer::tableCellTouched(int index) {
    m_selectedUserId = m_accounts[index]->getId();
    // The account already in use needs no request, so the dialog just closes.
    if (m_selectedUserId == playerData()->getUserId()) return deactivate();
    WebApi::bindUser(m_selectedUserId, {this, &BindLayer::bindSeccessed, &BindLayer::apiFailed});
}

void BindLayer::apiFailed() {
    Reply::failed();
}

void BindLayer::bindSeccessed(const char* body) {
    const auto envelope = JsonValue::tryParse(body);
    if (!envelope) return TipsLayer::TipsOn(body);
    if (envelope->isNull()) return;
    // JSON of another kind than an object carries no code of 1: a refusal, which leaves the player where they are.
    if (!envelope->isObject()) {
        ReplyWatch::judge(ReplyWatch::Verdict::refused);
        return ResultManager::sharedInstance()->handle((*envelope)["code"].asInt(), (*envelope)["msg"].asString());
    }
    const auto reply = Reply::accept(body, {.encrypted = false, .setsClock = false});
    if (!reply) return;

    storeBoundAccounts(reply->get("playerUserInfoArray"));
    // The id noted at the tap becomes the current one only here, after the reply was accepted, so
    // a failed bind keeps the former user.
    playerData()->setUserId(m_selectedUserId);
    storeUserServers(reply->get("playerServerArray"));
    deactivate();
}
