/*
 * Turns the server's reply to a guild action into steps on the dialog, the player store and the
 * guild's home. answeredBy wraps an Action as web callbacks; once Reply::accept has let a reply
 * through, Action::apply picks the branch by its "result". GuildDialog::guildEdited is the
 * ready-made form for edits.
 */
#include "Scene/Guild/GuildAction.h"

#include "Manager/Stores.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Guild/Home/GuildLayer.h"
#include "Widget/Kit/Build.h"

namespace guild {

void Action::apply(const Reply& reply) const {
    const JsonValue result = reply.get("result");
    if (!result.isInt()) return;
    // Comes before the switch, so it runs for unknown numbers too: a result of 3 gets this step
    // and no other.
    if (onAnyResult) onAnyResult();

    switch (static_cast<Result>(result.asInt())) {
    case Result::done: return onDone(reply);
    case Result::notMember:
        dialog->deactivate();
        if (onNotMember) return onNotMember(reply);
        forgetGuild();
        if (home) home->viewGuildNewLayer();
        return;
    case Result::notAllowed:
        if (!home) return;
        ui::tip("STRING_GUILD_LABEL_0_2");
        // The new standing goes into the store before the home is refreshed, as in guildEdited.
        storeGuild(reply);
        dialog->deactivate();
        home->updateInfo();
        if (afterNotAllowed) afterNotAllowed();
        return;
    }
}

WebCallbacks answeredBy(Action action) {
    // Read before the action is moved into the lambda below.
    ActivateLayer* dialog = action.dialog;
    const auto succeeded = [action = std::move(action)](const char* body) {
        if (const auto reply = Reply::accept(body)) action.apply(*reply);
    };
    return {dialog, succeeded, Reply::failed};
}

bool namesGuild(const Reply& reply) {
    return reply.has("playerGuildInfo") && reply.has("guildInfo");
}

void storeGuild(const Reply& reply) {
    reply.store(keys::guildInfo, keys::playerGuildInfo);
}

void addMembers(const Reply& reply) {
    DataManager* data = playerData();
    for (PlayerInfo* player : reply.records<PlayerInfo>("playerInfoArray")) data->addGuildPlayerInfo(player);
    for (auto& member : reply.records<PlayerGuildInfo>("playerGuildInfoArray")) data->addGuildMemberInfo(member);
    // Sorted once, after both loops, so that the order takes in all the new entries.
    data->guildSort();
}

void forgetGuild() {
    playerData()->clearGuildInfo();
    ui::tip("STRING_GUILD_LABEL_0_1");
}

}  // namespace guild

void GuildDialog::setGuildLayer(GuildLayer* home) {
    m_home = home;
}

WebCallbacks GuildDialog::guildEdited() {
    const auto showEdit = [this](const Reply& reply) {
        guild::storeGuild(reply);
        // The home is held weakly and may be unset or gone; the edit is stored all the same.
        if (m_home) m_home->updateInfo();
    };
    return guild::answeredBy(
        {.dialog = this, .home = m_home, .onAnyResult = [this] { deactivate(); }, .onDone = showEdit});
}
