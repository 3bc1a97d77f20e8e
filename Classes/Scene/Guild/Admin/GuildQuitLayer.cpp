/*
 * Asks for confirmation, then sends a quit or a disband request, depending on whether the player
 * holds the leader's post. The question and the button picture are chosen at each activation, and
 * the post is read again at the tap. Success ends in left(), which updates the stored data, closes
 * the dialog and then has the home switch its view.
 */
#include "Scene/Guild/Admin/GuildQuitLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildRecords.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/Home/GuildLayer.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr int kLevel = 2;

bool isLeader() {
    return guild::ownPost() == kGuildLeaderPost;
}

}  // namespace

GuildQuitLayer::GuildQuitLayer() : GuildDialog(kLevel) {
    addAlertPanel({380, 200});
    m_question =
        ui::label(panel(), "", 22, ui::midline(panel(), 134), GAME_DEFAULT_CONTENT_COLOR_1).wrap(340, HAlign::center);
    m_commit = ui::button(menu(), "guild_btn_quit_2.png", ui::midline(panel(), 48, -85),
                          {this, &GuildQuitLayer::commitTouched});
    ui::button(menu(), "btn_cancel.png", ui::midline(panel(), 48, 85), {this, &GuildQuitLayer::cancelTouched});
}

void GuildQuitLayer::activate(Object*) {
    GuildDialog::activate();
    updateInfo();
}

void GuildQuitLayer::updateInfo() {
    m_question->setText(tr(isLeader() ? "STRING_GUILD_LABEL_12_2" : "STRING_GUILD_LABEL_12_1"));
    m_commit->changeImage(isLeader() ? "guild_btn_quit_3.png" : "guild_btn_quit_2.png");
}

void GuildQuitLayer::commitTouched() {
    AudioManager::playUIOpenEffect();
    // Captured by value, so the closing tip matches the request that was sent even if the post
    // changes while the answer is on its way.
    const bool disbands = isLeader();
    const auto gone = [this, disbands](const Reply& reply) { left(reply, disbands); };
    const WebCallbacks callbacks =
        guild::answeredBy({.dialog = this, .home = home(), .onDone = gone, .onNotMember = gone});
    if (disbands) {
        WebApi::disbandGuild(callbacks);
    } else {
        WebApi::quitGuild(callbacks);
    }
}

void GuildQuitLayer::left(const Reply& reply, bool disbanded) {
    playerData()->setGuildInfo(nullptr);
    reply.store(keys::playerGuildInfo);
    deactivate();
    ui::tip(disbanded ? "STRING_GUILD_LABEL_0_6" : "STRING_GUILD_LABEL_0_5");
    if (home()) home()->viewGuildNewLayer();
}

void GuildQuitLayer::cancelTouched() {
    closeTouched();
}
