#include "Scene/Social/Friends/FriendCells.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Codes.h"
#include "Model/Player/SocialRecords.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Social/Friends/MainFriendLayer.h"
#include "Util/Saturated.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {

std::string timeSince(int moment) {
    return Util::getFormatTimeStr3(saturated::difference(Util::getCurrentTime(), moment));
}

}  // namespace

FriendCell::FriendCell(MainFriendLayer* panel) : m_panel(panel), m_menu(ui::menu(this, panel->controlPriority(2))) {
    setPicture("friend_cell_bg.png");
}

void FriendCell::addPlayer(const social::Acquaintance& player) {
    ui::bitmapLabel(this, fmt::format("Lv {}", player.level), {30, kMiddle}).anchor(Anchor::left);
    ui::label(this, player.name, 20, {130, kMiddle}, player.gender == Gender::male ? GAME_BLUE : GAME_PURPLE);
}

Node* FriendCell::addButton(const std::string& picture, std::function<void()> action, Vec2 position) {
    return ui::button(m_menu, picture, position, [action = std::move(action)] {
        AudioManager::playUIOpenEffect();
        action();
    });
}

// ---- A friend

FriendFriendCell::FriendFriendCell(MainFriendLayer* panel, const PlayerFriend& friendship) : FriendCell(panel) {
    const social::Acquaintance other = social::otherSideOf(friendship, playerData()->getPlayerInfo()->getId());
    m_friendId = other.id;
    addPlayer(other);
    ui::bitmapLabel(this, tr("STRING_LAST_LOGIN"), {400, kMiddle}).scale(0.85f);
    ui::bitmapLabel(this, timeSince(friendship.getLastLoginTime()), {525, kMiddle}).scale(0.85f);
    showGiftState();
}

void FriendFriendCell::showGiftState() {
    if (m_giftControl) m_giftControl->removeFromParent();
    const PlayerFriendEnergy* today = playerData()->getPlayerFriendEnergy();
    if (today && today->getPlayerIdSet().contains(m_friendId)) {
        m_giftControl = ui::sprite(this, "friend_btn_send_done.png", kButtonPosition);
    } else {
        m_giftControl = addButton("friend_btn_send.png", [this] { sendEnergy(); });
    }
}

void FriendFriendCell::sendEnergy() {
    WebApi::sendEnergy(m_friendId, {this, &FriendFriendCell::sendEnergySuccessed, Reply::failed});
}

void FriendFriendCell::sendEnergySuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerFriendEnergy);
    showGiftState();
}

// ---- A stranger

FriendSearchCell::FriendSearchCell(MainFriendLayer* panel, const FriendInfo& player)
    : FriendCell(panel), m_playerId(player.getId()) {
    addPlayer({player.getId(), player.getPlayerLevel(), player.getPlayerName(), player.getGender()});
    if (player.getAdd()) {
        ui::sprite(this, "friend_btn_add_a.png", kButtonPosition);
    } else {
        addButton("friend_btn_add.png", [this] { addFriend(); });
    }
}

void FriendSearchCell::addFriend() {
    WebApi::addFriend(m_playerId, {this, &FriendSearchCell::addFriendSuccessed, Reply::failed});
}

void FriendSearchCell::addFriendSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerFriend);
    if (m_panel) m_panel->addFriend(m_playerId);
}

// ---- A gift

FriendEnergyCell::FriendEnergyCell(MainFriendLayer* panel, const PlayerFriendEnergyLog& gift)
    : FriendCell(panel), m_giftId(gift.getId()) {
    ui::label(this, gift.getFromName(), 20, {30, kMiddle});
    ui::label(this, timeSince(gift.getCreateTime()), 20, {330, kMiddle});
    addButton("friend_btn_get.png", [this] { getEnergy(); });
}

void FriendEnergyCell::getEnergy() {
    if (const auto refusal = social::giftRefusal()) return TipsLayer::TipsOn(*refusal);
    WebApi::receiveEnergy(m_giftId, {this, &FriendEnergyCell::getEnergySuccessed, Reply::failed});
}

void FriendEnergyCell::getEnergySuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerInfo.withNotices(), keys::playerFriendEnergy);
    if (!m_panel || !reply->has("result")) return;
    if (reply->get("result").asInt() == 1) m_panel->receiveEnergy(m_giftId);
    m_panel->updatePanel();
}

// ---- A request

FriendRequireCell::FriendRequireCell(MainFriendLayer* panel, const PlayerFriend& request)
    : FriendCell(panel), m_requesterId(request.getPlayerId1()) {
    addPlayer(social::requesterOf(request));
    addButton("friend_btn_commit.png", [this] { commitTouched(); }, {626, kButtonPosition.y});
    addButton("friend_btn_ignore.png", [this] { ignoreTouched(); });
}

void FriendRequireCell::commitTouched() {
    if (playerData()->getPlayerFriendInfos().size() >= masterData()->getFriendMax()) {
        return ui::tip("STRING_FRIEND_TIPS_6");
    }
    WebApi::commitRequire(m_requesterId, {this, &FriendRequireCell::commitSuccessed, Reply::failed});
}

void FriendRequireCell::commitSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply || !reply->get("result").isInt()) return;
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
    if (reply && reply->get("result").isInt() && m_panel) m_panel->clearRequire(m_requesterId);
}
