/*
 * Offers a player without a guild two buttons, one to found a guild and one to apply to one, and
 * opens the matching dialog. Each time the screen is entered it also asks the server for the
 * player's guild; if there is one by now, its records replace the old ones and the home takes
 * over.
 */
#include "Scene/Guild/Joining/GuildNewLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Scene/Guild/GuildAction.h"
#include "Scene/Guild/Joining/GuildApplyLayer.h"
#include "Scene/Guild/Joining/GuildCreateLayer.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

GuildNewLayer::GuildNewLayer() {
    addBackground();
    addTopBanner();
    Sprite* board = ui::sprite(background(), "image/ui/guild_bg_2.png", ui::midline(background(), 287));
    ui::sprite(board, "image/ui/guild_default_bg.jpg").z(-1);

    const auto addChoice = [this](const char* picture, float dx, MenuCallback touched) {
        MenuItem* button = ui::button(menu(), picture, ui::midline(background(), 110, dx), std::move(touched));
        ui::sprite(button, "guild_icon_1.png", ui::belowTop(button, 0)).z(1);
    };
    addChoice("guild_btn_create.png", -190, {this, &GuildNewLayer::createTouched});
    addChoice("guild_btn_apply.png", 190, {this, &GuildNewLayer::applyTouched});
    addReturnButton({this, &GuildNewLayer::returnMain});
}

void GuildNewLayer::onEnter() {
    GuildScreen::onEnter();
    WebApi::getGuildInfo({this, &GuildNewLayer::getGuildInfoSuccessed, &GuildNewLayer::apiFailed});
}

void GuildNewLayer::getGuildInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // A reply that names no guild is the normal case here, and the screen simply stays.
    if (!reply || !guild::namesGuild(*reply)) return;
    // Clearing has to come before the store, or members of a former guild would remain beside the
    // new records.
    playerData()->clearGuildMember();
    reply->store(keys::playerGuildInfo, keys::guildInfo, keys::playerGuildBuild);
    viewGuildLayer();
}

GuildCreateLayer* GuildNewLayer::getGuildCreateLayer() {
    // The scene is handed over only when the dialog is made, so the first call must come once
    // getGuildScene() has an answer. A dialog without it stores a new guild but cannot move on to
    // the home.
    if (!m_founding) ui::lazyChild(this, m_founding, this)->setGuildScene(getGuildScene());
    return m_founding;
}

GuildApplyLayer* GuildNewLayer::getGuildApplyLayer() {
    if (!m_applying) ui::lazyChild(this, m_applying, this)->setGuildScene(getGuildScene());
    return m_applying;
}

void GuildNewLayer::createTouched() {
    AudioManager::playUIOpenEffect();
    getGuildCreateLayer()->activate();
}

void GuildNewLayer::inviteTouched() {
    AudioManager::playUIOpenEffect();
}

void GuildNewLayer::applyTouched() {
    AudioManager::playUIOpenEffect();
    getGuildApplyLayer()->activate();
}

void GuildNewLayer::apiFailed() {
    Reply::failed();
}
