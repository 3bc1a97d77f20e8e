#pragma once

#include "Manager/Reply.h"
#include "Web/WebCallbacks.h"
#include "Widget/Dialog/DialogLayer.h"

class GuildLayer;

namespace guild {

/// The "result" of a guild action.
enum class Result { done = 0, notMember = 1, notAllowed = 2 };

/// What a dialog does with the reply to a guild action. A player who has lost the guild is told and taken to the
/// no-guild screen; one who has lost the post is told and the home refreshed. Both close the dialog. A reply without
/// a whole "result" changes nothing.
struct Action {
    using Step = std::function<void(const Reply&)>;

    ActivateLayer* dialog;
    /// Absent for an action that every member may take: `Result::notAllowed` then means nothing.
    Weak<GuildLayer> home = {};
    /// Runs first, whatever the result.
    std::function<void()> onAnyResult = {};
    Step onDone;
    /// In place of the usual way to the no-guild screen.
    Step onNotMember = {};
    std::function<void()> afterNotAllowed = {};

    void apply(const Reply& reply) const;
};

/// For the server call. It keeps the dialog alive, so the action's steps may use it.
WebCallbacks answeredBy(Action action);

/// Whether the reply has both "guildInfo" and "playerGuildInfo".
bool namesGuild(const Reply& reply);
/// Takes either of the two into the store.
void storeGuild(const Reply& reply);
/// Adds the reply's members and their player records to the store, and sorts the list.
void addMembers(const Reply& reply);
/// Empties the guild state and tells the player that they are no member.
void forgetGuild();

}  // namespace guild

/// A dialog of the guild's home.
class GuildDialog : public DialogLayer {
public:
    using DialogLayer::DialogLayer;

    void setGuildLayer(GuildLayer* home);

protected:
    GuildLayer* home() const { return m_home; }
    /// For a call that edits the guild: any result closes the dialog, and success refreshes the home.
    WebCallbacks guildEdited();

private:
    Weak<GuildLayer> m_home;
};
