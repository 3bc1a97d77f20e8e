#pragma once

#include "sandbox/server/Handler.h"

/// The timed events that the sample operator runs, each under the key that its definition has in the start reply.
namespace server::events {

/// The parameters of an event, whether or not it runs.
Value paramsOf(const std::string& key);
bool isRunning(Player& player, const std::string& key);
/// The parameters; refuses the request unless the event runs for the caller.
Value running(Request& request, const std::string& key);
/// The definition as it is sent; null unless the event runs for the player.
Value definitionOf(Player& player, const std::string& key);

/// The element of a list of parameters whose `key` is `value`; refuses the request if there is none.
Value entryOf(const Value& list, const std::string& key, int value);
/// Grants a {type, id, count}.
void grantLine(Player& player, const Value& line);
void grantLines(Player& player, const Value& lines);
/// Refuses a second claim: `status` is set to 1, and must have been 0.
void markClaimed(Value& status);

}  // namespace server::events
