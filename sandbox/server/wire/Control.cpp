/*
 * Carries out the commands by which scripts steer and inspect the server. The commands queue
 * faults by path, and takeFault hands them out one for each call of that path, falling back on
 * chance when none is queued and a seed is set. The HTTP front also reports calls through
 * recordRequest, for the "requests" command to return. Nothing here locks the shared queues, log
 * and counters; the HTTP front calls in with the world already locked.
 */
#include "sandbox/server/wire/Control.h"

#include "sandbox/server/Peer.h"
#include "sandbox/server/Refusal.h"
#include "sandbox/server/World.h"

namespace server {
namespace {

// First in, first out for each path. A queue that has run empty stays in the map, so finding a
// path here does not mean that a fault waits.
std::map<std::string, std::deque<Fault>> faults;
Value requests(Json::arrayValue);

/// Chance spares it: a player whose name it lost would be asked for one for ever, and rightly so.
constexpr std::string_view kStartPath = "user/member/start";
/// Replies are spoilt at random unless this is 0.
int spoilingSeed = 0;
/// Each path has its own count, so that the order in which two connections are served does not matter.
std::map<std::string, int> callsSinceSeeding;

// A spoiler whose way is "refused" also gets a refusal code, so answerCall treats it like a
// scripted refusal and does not run the handler. Without a spoiler the fault is blank. The way
// must be read before the spoiler is moved from.
Fault faultOf(std::optional<Spoiler> spoiler) {
    constexpr int kPlainRefusal = 2;
    const bool refuses = spoiler && spoiler->way() == Spoiler::Way::refused;
    return {.code = refuses ? std::optional(kPlainRefusal) : std::nullopt, .spoiler = std::move(spoiler)};
}

std::string argument(const ControlArguments& arguments, const std::string& key) {
    for (const auto& [name, value] : arguments) {
        if (name == key) return value;
    }
    throw Refusal(fmt::format("\"{}\" is missing", key));
}

/// Sets "record.field" of the player's state, to a number if the value reads as one.
void setField(Player& player, const std::string& key, const std::string& value) {
    const auto dot = key.find('.');
    const std::string record = key.substr(0, dot);
    // The const view keeps this check from creating the record it looks for. The key splits at its
    // first dot, so "a.b.c" means field "b.c" of record "a".
    require(dot != std::string::npos && std::as_const(player.state())[record].isObject(),
            fmt::format("nothing is set by \"{}\"", key));
    const Value number = parse(value);
    // The value becomes a number only if that number is written exactly as given: "12" is stored
    // as a number, while "007" would come back as "7" and so stays text.
    player[record][key.substr(dot + 1)] = number.isIntegral() && toText(number) == value ? number : Value(value);
}

void shapePlayer(const ControlArguments& arguments) {
    Player& player = playerOfAccount(argument(arguments, "account"));
    catchUp(player);
    // Arguments apply in the order given, and a named setting goes before a "record.field" key. A
    // refused key ends the loop, with the arguments before it already applied.
    for (const auto& [key, value] : arguments) {
        if (key == "account") continue;
        const auto setting = rules().settings.find(key);
        if (setting != rules().settings.end()) {
            setting->second(player, value);
        } else {
            setField(player, key, value);
        }
    }
    player.dropEmptyRecords();
}

Value tick() {
    runTimedRules();
    Value traffic(Json::arrayValue);
    for (const Peer* peer : peers()) traffic.append(peer->traffic());
    return traffic;
}

}  // namespace

Fault takeFault(const std::string& path) {
    const auto waiting = faults.find(path);
    if (waiting == faults.end() || waiting->second.empty()) {
        if (spoilingSeed == 0 || path == kStartPath) return {};
        // The count rises before use and only for calls that reach this line: with seed 7, the
        // third such call of a path asks for (path, 7, 3). Calls that use up a queued fault are
        // not counted.
        return faultOf(Spoiler::atRandom(path, spoilingSeed, ++callsSinceSeeding[path]));
    }
    Fault fault = waiting->second.front();
    waiting->second.pop_front();
    return fault;
}

void recordRequest(const std::string& account, const std::string& path, const Parameters& parameters) {
    Value texts(Json::objectValue);
    for (const auto& [key, value] : parameters) texts[key] = value;
    requests.append(object({{"account", account}, {"path", path}, {"params", texts}}));
}

Value control(const std::string& command, const ControlArguments& arguments) {
    if (command == "tick") return tick();
    if (command == "requests") return requests;
    if (command == "faults") {
        std::size_t count = 0;
        for (const auto& [path, waiting] : faults) count += waiting.size();
        return Value(static_cast<Json::UInt64>(count));
    }
    if (command == "routes") {
        Value paths(Json::arrayValue);
        for (const auto& [path, route] : rules().routes) paths.append(path);
        return paths;
    }

    if (command == "set") {
        shapePlayer(arguments);
    } else if (command == "refuse") {
        faults[argument(arguments, "path")].push_back({.code = toInt(argument(arguments, "code"))});
    } else if (command == "garble") {
        faults[argument(arguments, "path")].push_back({.garble = true});
    } else if (command == "spoil") {
        const std::string path = argument(arguments, "path");
        faults[path].push_back(faultOf(Spoiler(path, argument(arguments, "member"), argument(arguments, "way"))));
    } else if (command == "spoil-at-random") {
        spoilingSeed = toInt(argument(arguments, "seed"));
        // Counting starts afresh, so the first call of a path after seeding is number 1 again,
        // whatever was called before. Seed 0 turns the chance faults off.
        callsSinceSeeding.clear();
    } else if (command == "pay") {
        shared("paidOrders")[argument(arguments, "order")] = true;
    } else {
        throw Refusal(fmt::format("there is no command \"{}\"", command));
    }
    return Value(Json::objectValue);
}

}  // namespace server
