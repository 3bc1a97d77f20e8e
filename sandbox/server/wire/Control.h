#pragma once

#include "sandbox/server/wire/Spoiler.h"

// What scripts ask of the server, through the clear-text paths under /sandbox/.
namespace server {

inline constexpr const char* kScriptedRefusal = "The server refuses this request.";
inline constexpr const char* kGarbage = "?garbled?";

/// What a script wants to go wrong with the next call of a path.
struct Fault {
    std::optional<int> code;
    bool garble = false;
    std::optional<Spoiler> spoiler;

    bool withholdsAnswer() const { return spoiler && spoiler->way() == Spoiler::Way::unanswered; }
};

/// The fault waiting for that path, which is thereby used up; or else the one that chance deals, if any.
Fault takeFault(const std::string& path);
void recordRequest(const std::string& account, const std::string& path, const Parameters& parameters);

/// In the order given, in which a key may repeat.
using ControlArguments = std::vector<std::pair<std::string, std::string>>;

/// Carries out "set", "refuse", "garble", "spoil", "spoil-at-random", "pay", "requests", "faults" (how many wait),
/// "routes" (every path of the HTTP API) or "tick" and gives its answer; throws a `Refusal`.
Value control(const std::string& command, const ControlArguments& arguments);

}  // namespace server
