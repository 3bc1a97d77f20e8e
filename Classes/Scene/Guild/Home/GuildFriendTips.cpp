/*
 * Shows a guild member's popup and carries out the post change or dismissal chosen there. A choice
 * in the post dialog goes to the popup's setPost, which asks the server; when that succeeds, the
 * stored records are changed first and the home is then redrawn from them. Dismissal follows the
 * same path after a confirmation.
 */
#include "Scene/Guild/Home/GuildFriendTips.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Guild/GuildAction.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/Home/GuildLayer.h"
#include "Scene/Social/SocialRules.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/CommitLayer.h"

namespace {

constexpr int kPostDialogLevel = 5;
constexpr int kDeputyPost = 2;

/// A post button's tag less this is its post.
constexpr int kPostTagBase = 100;
}  // namespace

GuildFriendTips::GuildFriendTips() : FriendInfoTips({508, 370}) {
    const auto addButton = [this](const char* picture, float dx, float y, void (GuildFriendTips::*touched)()) {
        return ui::button(menu(), picture, ui::midline(panel(), y, dx), {this, touched});
    };
    m_postButton = addButton("guild_btn_set_post.png", 195, 250, &GuildFriendTips::setPostTouched);
    m_addButton = addButton("guild_btn_add.png", -110, 50, &GuildFriendTips::addTouched);
    m_fireButton = addButton("guild_btn_fire.png", 110, 50, &GuildFriendTips::fireTouched);
}

void GuildFriendTips::setGuildLayer(GuildLayer* home) {
    m_home = home;
}

void GuildFriendTips::updateInfo(const FriendInfo* player, bool isMember) {
    if (!player) return;
    FriendInfoTips::updateInfo(player);
    const auto mayDo = [&](GUILD_EVENT event) {
        // For a non-member this stops at isMember, so both guild buttons are hidden whatever the
        // posts are.
        return isMember && guild::mayActOn(guild::ownPost(), event, player->getPostId());
    };
    // Being friends already, or looking at oneself, hides the add button even for a member.
    m_addButton->setVisible(isMember && !guild::isSelf(getPlayerId()) && !social::isFriend(getPlayerId()));
    m_postButton->setVisible(mayDo(GUILD_EVENT::setPost));
    m_fireButton->setVisible(mayDo(GUILD_EVENT::fireMember));
}

GuildPostSetLayer* GuildFriendTips::getGuildPostSetLayer() {
    // The dialog is made at the first request and gets its owner then; it is a child of this
    // popup, so the popup outlives it.
    if (!m_postDialog) ui::lazyChild(this, m_postDialog)->setGuildFriendTips(this);
    return m_postDialog;
}

void GuildFriendTips::addTouched() {
    AudioManager::playUIOpenEffect();
    WebApi::addFriend(getPlayerId(), {this, &GuildFriendTips::addFriendSuccessed, Reply::failed});
}

void GuildFriendTips::addFriendSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // An accepted reply without a whole number in "result" gives no tip.
    if (reply && reply->get("result").isInt()) ui::tip("STRING_FRIEND_ADD");
}

void GuildFriendTips::setPostTouched() {
    AudioManager::playUIOpenEffect();
    getGuildPostSetLayer()->activate();
}

void GuildFriendTips::setPost(int post) {
    const auto done = [this, post](const Reply&) { postChanged(post); };
    WebApi::setPost(getPlayerId(), post, guild::answeredBy({.dialog = this, .home = m_home, .onDone = done}));
}

void GuildFriendTips::postChanged(int post) {
    // The popup, the stored friend record and the member list each hold the post, so all three are
    // brought up to date here.
    const std::string name = guild::postName(post);
    showPost(name);
    // Else a popup reopened within five minutes would show the old post and the buttons that went with it.
    if (FriendInfo* known = playerData()->getGuildFriendInfo(getPlayerId())) {
        known->setPostId(post);
        known->setGuildPost(name);
    }
    // The home is held weakly and may be gone when the reply comes; the stored record has been
    // corrected by then.
    if (!m_home) return;
    m_home->updateMember(getPlayerId(), post);
    // updateMember with a post changes just the stored member, and updateInfo is what reloads the
    // table.
    m_home->updateInfo();
}

void GuildFriendTips::fireTouched() {
    AudioManager::playUIOpenEffect();
    // The call is weak because the popup may be gone before the player confirms.
    CommitLayer::CommitOn(tr("STRING_GUILD_LABEL_13"), weakCall(this, &GuildFriendTips::fireMember));
}

void GuildFriendTips::fireMember() {
    // The popup closes on any result, while the member leaves the list only through done.
    const auto close = [this] { deactivate(); };
    const auto done = [this](const Reply&) {
        if (!m_home) return;
        m_home->removeMember(getPlayerId());
        m_home->updateInfo();
    };
    WebApi::fireMember(getPlayerId(),
                       guild::answeredBy({.dialog = this, .home = m_home, .onAnyResult = close, .onDone = done}));
}

GuildPostSetLayer::GuildPostSetLayer() : DialogLayer(kPostDialogLevel) {
    addAlertPanel({328, 280});
    addCloseButton();
    // Stopping below the leader's post keeps it from being offered. The buttons rise with the
    // post: 0 is at height 60, 1 at 130 and 2 at 200.
    for (int post = 0; post < kGuildLeaderPost; ++post) {
        MenuItem* button = ui::grayButton(menu(), "guild_btn_empty_2.png", ui::midline(panel(), 60 + 70 * post),
                                          {this, &GuildPostSetLayer::setPostTouched})
                               .tag(kPostTagBase + post);
        // Choices are added in order of post, so a post is also its index in m_choices; activate
        // relies on that.
        m_choices.push_back({button, ui::label(button, "", 22, button->getContentCenter()).z(1)});
    }
}

void GuildPostSetLayer::activate(Object*) {
    if (playerData()->getGuildInfo()) {
        for (int post = 0; post < kGuildLeaderPost; ++post) m_choices[post].name->setText(guild::postName(post));
    }
    // The player's own post must be above 2 to give post 2, so someone who holds post 2 finds this
    // button disabled.
    m_choices[kDeputyPost].button->setEnabled(guild::ownPost() > kDeputyPost);
    DialogLayer::activate();
}

void GuildPostSetLayer::setPostTouched(MenuItem* button) {
    cancelTouched();
    // The tag gives the post back: 102 less 100 is post 2.
    if (m_owner) m_owner->setPost(button->getTag() - kPostTagBase);
}

void GuildPostSetLayer::cancelTouched() {
    // The base must be named here: a plain closeTouched() would reach the override, which calls
    // this method again without end.
    DialogLayer::closeTouched();
}
