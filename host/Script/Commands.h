#pragma once

namespace host {

class ScriptClient;
class Words;

/// Does one line of a script in the game. Throws `Failure` with the reason when the line does not hold.
void performCommand(ScriptClient& client, Words& words);

/// The same for a game that may have left the script's path: whether the command held. When it did not, an alert is
/// closed. Throws `Failure` only for a spinner that stays.
bool attemptCommand(ScriptClient& client, Words& words);

}  // namespace host
