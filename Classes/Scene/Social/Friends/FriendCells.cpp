/*
 * Holds the rows of the friends panel: friends, found players, gifts of energy and requests.
 * FriendCell gives them the shared parts, and each kind fills itself from a record in updateInfo
 * and keeps the id its requests need. A button sends a request; an accepted reply may first be put
 * in the store, and then the row refreshes itself or tells the panel. The panel is held weakly and
 * can be gone when a reply comes, so the reply handlers test m_panel before they use it.
 */
#include "Scene/Social/Friends/FriendCells.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Player/SocialRecords.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Social/Friends/MainFriendLayer.h"
#include "Util/Codes.h"
#include "Util/Saturated.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {

/// The tag of a row's send or add control.
constexpr int kControlTag = 100;

// The difference is saturated, so an extreme moment cannot overflow the int: 1000 less 940 gives
// 60, and a result out of range stops at the limit.
std::string timeSince(int moment) {
    return Util::getFormatTimeStr3(saturated::difference(Util::getCurrentTime(), moment));
}

}  // namespace

// The panel is used here for the touch priority, so it must not be null when the row is made, even
// though m_panel may become null later.
FriendCell::FriendCell(MainFriendLayer* panel) : m_panel(panel), m_menu(ui::menu(this, panel->controlPriority(2))) {
    setPicture("friend_cell_bg.png");
}

void FriendCell::showPlayer(const social::Acquaintance& player) {
    if (!m_level) m_level = ui::bitmapLabel(this, "", {30, kMiddle}).anchor(Anchor::left);
    if (!m_name) m_name = ui::label(this, "", 20, {130, kMiddle});
    m_level->setText(fmt::format("Lv {}", player.level));
    m_name->setText(player.name);
    m_name->setColor(player.gender == Gender::male ? GAME_BLUE : GAME_PURPLE);
}

Node* FriendCell::addButton(const std::string& picture, std::function<void()> action, Vec2 position) {
    return ui::button(m_menu, picture, position, [action = std::move(action)] {
        AudioManager::playUIOpenEffect();
        action();
    });
}

void FriendCell::replaceControl(Node* control) {
    // A control may hang in either of two places: a finished mark is a child of the row, a button
    // a child of the menu. The new one gets its tag only after the search, so that the search
    // finds the old one.
    for (Node* holder : {static_cast<Node*>(this), static_cast<Node*>(m_menu)}) {
        if (Node* old = holder->getChildByTag(kControlTag); old && old != control) old->removeFromParent();
    }
    control->setTag(kControlTag);
}

// ---- A friend

void FriendFriendCell::updateInfo(const PlayerFriend* friendship) {
    if (!friendship) {
        // If the kept friend is no longer in the store, the row stays as it was.
        friendship = m_friendId == 0 ? nullptr : playerData()->getPlayerFriendById(m_friendId);
        if (!friendship) return;
    }
    // The record joins two players; the own id tells which of them to show.
    const social::Acquaintance other = social::otherSideOf(*friendship, playerData()->getPlayerInfo()->getId());
    m_friendId = other.id;
    showPlayer(other);
    // The caption and the time are made once, so that later refreshes only rewrite the time.
    if (!m_lastSeen) {
        ui::bitmapLabel(this, tr("STRING_LAST_LOGIN"), {400, kMiddle}).scale(0.85f);
        m_lastSeen = ui::bitmapLabel(this, "", {525, kMiddle}).scale(0.85f);
    }
    m_lastSeen->setText(timeSince(friendship->getLastLoginTime()));
    const PlayerFriendEnergy* today = playerData()->getPlayerFriendEnergy();
    // Without a record for energy, nothing counts as sent and the button is offered.
    if (today && today->getPlayerIdSet().contains(m_friendId)) {
        replaceControl(ui::sprite(this, "friend_btn_send_done.png", kButtonPosition));
    } else {
        replaceControl(addButton("friend_btn_send.png", [this] { sendEnergy(); }));
    }
}

void FriendFriendCell::sendEnergy() {
    WebApi::sendEnergy(m_friendId, {this, &FriendFriendCell::sendEnergySuccessed, Reply::failed});
}

void FriendFriendCell::sendEnergySuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Stored first, because the refresh reads the set of ids from the store to swap the button for
    // the finished mark.
    reply->store(keys::playerFriendEnergy);
    updateInfo(nullptr);
}

// ---- A stranger

void FriendSearchCell::updateInfo(const FriendInfo* player) {
    if (player) {
        m_playerId = player->getId();
        showPlayer({player->getId(), player->getPlayerLevel(), player->getPlayerName(), player->getGender()});
    } else if (m_playerId == 0) {
        return;
    }
    // Null gets here only when a player is kept: the name and level stay and just the control
    // changes. A player already marked as added gets the same picture, which cannot be touched.
    if (!player || player->getAdd()) {
        replaceControl(ui::sprite(this, "friend_btn_add_a.png", kButtonPosition));
    } else {
        replaceControl(addButton("friend_btn_add.png", [this] { addFriend(); }));
    }
}

void FriendSearchCell::addFriend() {
    WebApi::addFriend(m_playerId, {this, &FriendSearchCell::addFriendSuccessed, Reply::failed});
}

void FriendSearchCell::addFriendSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerFriend);
    updateInfo(nullptr);
    if (m_panel) m_panel->addFriend(m_playerId);
}

// ---- A gift

void FriendEnergyCell::updateInfo(const PlayerFriendEnergyLog& gift) {
    m_giftId = gift.getId();
    ui::label(this, gift.getFromName(), 20, {30, kMiddle});
    ui::label(this, timeSince(gift.getCreateTime()), 20, {330, kMiddle});
    addButton("friend_btn_get.png", [this] { getEnergy(); });
}

void FriendEnergyCell::getEnergy() {
    // Checked before the request, so a refusal costs no call to the server.
    if (const auto refusal = social::giftRefusal()) return TipsLayer::TipsOn(*refusal);
    WebApi::receiveEnergy(m_giftId, {this, &FriendEnergyCell::getEnergySuccessed, Reply::failed});
}

void FriendEnergyCell::getEnergySuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // The store comes before the panel, so that updatePanel runs on the new data.
    reply->store(keys::playerInfo.withNotices(), keys::playerFriendEnergy);
    if (!m_panel || !reply->has("result")) return;
    // Only a result of 1 reports the gift to the panel as received. With another result the panel
    // is still updated, and with none it is left alone.
    if (reply->get("result").asInt() == 1) m_panel->receiveEnergy(m_giftId);
    m_panel->updatePanel();
}

// ---- A request

void FriendRequireCell::updateInfo(const PlayerFriend& request) {
    // The first id of a request is the player who asked; both replies clear the request by it.
    m_requesterId = request.getPlayerId1();
    showPlayer(social::requesterOf(request));
    addButton("friend_btn_commit.png", [this] { commitTouched(); }, {626, kButtonPosition.y});
    addButton("friend_btn_ignore.png", [this] { ignoreTouched(); });
}

void FriendRequireCell::commitTouched() {
    // With a maximum of 50, the player can accept at 49 friends and is refused at 50.
    if (playerData()->getPlayerFriendInfos().size() >= masterData()->getFriendMax()) {
        return ui::tip("STRING_FRIEND_TIPS_6");
    }
    WebApi::commitRequire(m_requesterId, {this, &FriendRequireCell::commitSuccessed, Reply::failed});
}

void FriendRequireCell::commitSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // Only the type of the result is tested here, not its value.
    if (!reply || !reply->get("result").isInt()) return;
    // The single record is stored only if it is there and accepted. The request leaves the panel
    // in either case.
    if (auto* friendship = reply->record<PlayerFriend>("playerFriend"); friendship && friendship->isAccepted()) {
        reply->store(keys::playerFriend);
    }
    reply->store(keys::playerFriendArray.replacing(&DataManager::clearPlayerFriend));
    if (m_panel) m_panel->clearRequire(m_requesterId);
}

void FriendRequireCell::ignoreTouched() {
    WebApi::ignoreRequire(m_requesterId, {this, &FriendRequireCell::ignoreSuccessed, Reply::failed});
}

void FriendRequireCell::ignoreSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // The reply is tested first, as the rest of the condition reads from it. Ignoring a request
    // changes nothing in the store.
    if (reply && reply->get("result").isInt() && m_panel) m_panel->clearRequire(m_requesterId);
}
