#pragma once

namespace host {

class ScriptClient;
class Words;

/// Does one line of a script in the game. Throws `Failure` with the reason when the line does not hold.
void performCommand(ScriptClient& client, Words& words);

}  // namespace host
