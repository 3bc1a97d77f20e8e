#pragma once

#include "sandbox/server/Player.h"

namespace server {

class Peer;
class Request;

/// When a player's seed runs, where one area builds on another's. Within a stage the areas go in order of their names.
enum class Stage {
    /// "PlayerInfo", with level and money.
    account,
    /// Heroes, formation, equipment and items.
    holdings,
    features,
    /// Whatever is worked out from all the rest.
    summary,
};

/// All that the areas have registered.
struct Rules {
    struct Route {
        std::function<void(Request&)> handler;
        bool needsLogin;
        bool answersInClear = false;
    };

    std::map<std::string, Route> routes;
    /// By message id; each is given the body of a frame.
    std::map<int, std::function<void(Peer&, const std::string&)>> messages;
    std::map<std::string, std::function<void(Player&, const std::string&)>> settings;
    std::multimap<Stage, std::function<void(Player&)>> playerSeeds;
    std::vector<std::function<void()>> worldSeeds;
    std::vector<std::function<void(Request&)>> startRules;
    std::vector<std::function<void(Player&)>> dailyRules;
    std::vector<std::function<void()>> timedRules;
};

/// Sets all areas up on first use. Throws when two of them claim the same path, message or key.
const Rules& rules();

/// One part of the game on the server. A file in handlers/ defines one at its end, and that is all it takes:
///
///     const Area missions("missions", [](Area& area) { area.route("game/mission/getChest", getChest); });
class Area {
public:
    Area(const char* name, void (*setUp)(Area&));

    /// Answers a path of the HTTP API for a player who has logged in.
    void route(const std::string& path, std::function<void(Request&)> handler);
    /// The same with a reply that is not encrypted, as the game expects of an opponent search.
    void routeInClear(const std::string& path, std::function<void(Request&)> handler);
    /// Answers a path that comes before the login.
    void openRoute(const std::string& path, std::function<void(Request&)> handler);
    /// Answers a socket request on either port; the handler's parameters say which. Defined in Peer.h.
    template <class Question, class Answer>
    void message(void (*handler)(Peer&, const Question&, Answer&));

    /// Gives every new player, of whichever kind, the first state of this area.
    void seedPlayer(std::function<void(Player&)> seed, Stage stage = Stage::features);
    /// Fills the shared state of a new world: after the residents are seeded, and before any account is.
    void seedWorld(std::function<void()> seed);
    /// Adds to the start reply what is not in the player's own state, such as the guild or the running activities.
    void onStart(std::function<void(Request&)> rule);
    /// Runs before a player's first request of a new day.
    void onNewDay(std::function<void(Player&)> rule);
    /// Runs at most once for each second of the server's clock, which may jump.
    void everySecond(std::function<void()> rule);
    /// Handles `server set KEY=VALUE` in scripts.
    void setting(const std::string& key, std::function<void(Player&, const std::string& value)> apply);

private:
    friend const Rules& rules();
    explicit Area(Rules& rules) : m_rules(&rules) {}
    void addMessage(int id, std::function<void(Peer&, const std::string&)> handler);

    Rules* m_rules = nullptr;
};

}  // namespace server
