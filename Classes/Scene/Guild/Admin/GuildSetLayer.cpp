/*
 * Opens the other administration dialogs and decides which of them the player may reach.
 * updateInfo() runs at each activation and sets three of the buttons by the rights of the player's
 * post. The dialogs come from home()->dialog(), which works on the member pointers kept here, so
 * the home must exist before a button is tapped.
 */
#include "Scene/Guild/Admin/GuildSetLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Scene/Guild/Admin/GuildBattleSetLayer.h"
#include "Scene/Guild/Admin/GuildPostNameLayer.h"
#include "Scene/Guild/Admin/GuildQuitLayer.h"
#include "Scene/Guild/Admin/GuildRequireLayer.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Scene/Guild/Home/GuildLayer.h"

namespace {
constexpr int kLevel = 1;
}  // namespace

GuildSetLayer::GuildSetLayer() : GuildDialog(kLevel) {
    addFrame(frames::kSmall, "guild_label_set.png");
    // The offsets of -112 and 112 from the midline make two columns, and the heights 190 and 90
    // make two rows.
    const auto addButton = [this](const char* picture, float dx, float y, void (GuildSetLayer::*touched)()) {
        return ui::button(menu(), picture, ui::midline(panel(), y, dx), {this, touched});
    };
    m_requestsButton = addButton("guild_btn_apply_4.png", -112, 190, &GuildSetLayer::applyListTouched);
    m_requestsBadge = guild::addBadge(m_requestsButton);
    m_postNamesButton = addButton("guild_btn_post_set.png", 112, 190, &GuildSetLayer::postSetTouched);
    m_dungeonButton = addButton("guild_btn_battle_set.png", -112, 90, &GuildSetLayer::battleSetTouched);
    // The pointer is not kept, because updateInfo() never disables quitting.
    addButton("guild_btn_quit.png", 112, 90, &GuildSetLayer::quitTouched);
}

void GuildSetLayer::activate(Object*) {
    GuildDialog::activate();
    updateInfo();
}

void GuildSetLayer::updateInfo() {
    // Without the player's guild record the buttons keep their former state.
    if (!playerData()->getPlayerGuildInfo()) return;
    const bool handlesRequests = guild::may(GUILD_EVENT::handleRequests);
    m_requestsButton->setEnabled(handlesRequests);
    // The badge needs both the right to handle requests and at least one waiting. The right is
    // tested first, so the home is not asked for its count without it.
    m_requestsBadge->setVisible(handlesRequests && home()->getRequireCount() >= 1);
    m_postNamesButton->setEnabled(guild::may(GUILD_EVENT::renamePosts));
    m_dungeonButton->setEnabled(guild::may(GUILD_EVENT::chooseDungeon));
}

GuildRequireLayer* GuildSetLayer::getGuildRequireLayer() {
    return home()->dialog(m_requests);
}

GuildPostNameLayer* GuildSetLayer::getGuildPostNameLayer() {
    return home()->dialog(m_postNames);
}

GuildBattleSetLayer* GuildSetLayer::getGuildBattleSetLayer() {
    return home()->dialog(m_dungeonChoice);
}

GuildQuitLayer* GuildSetLayer::getGuildQuitLayer() {
    return home()->dialog(m_quit);
}

void GuildSetLayer::applyListTouched() {
    giveWayTo(getGuildRequireLayer());
}

void GuildSetLayer::postSetTouched() {
    giveWayTo(getGuildPostNameLayer());
}

void GuildSetLayer::battleSetTouched() {
    giveWayTo(getGuildBattleSetLayer());
}

void GuildSetLayer::quitTouched() {
    giveWayTo(getGuildQuitLayer());
}

// This dialog closes before the next one opens. The callers look up the dialog as the argument, so
// that happens before either step.
void GuildSetLayer::giveWayTo(ActivateLayer* dialog) {
    AudioManager::playUIOpenEffect();
    deactivate();
    dialog->activate();
}
