/*
 * Collects what the areas of the server handle into one set of rules. Each named Area only notes
 * its set-up function; the first call of rules() then runs these functions in order of name, and
 * their calls fill the shared Rules. An area has to be constructed before that first call, or it
 * is left out.
 */
#include "sandbox/server/Area.h"

namespace server {
namespace {

// A static inside a function exists as soon as an Area in another source file needs it, whatever
// order the files' statics are constructed in.
std::multimap<std::string, void (*)(Area&)>& setUps() {
    static std::multimap<std::string, void (*)(Area&)> byName;
    return byName;
}

// emplace leaves an existing entry alone, so a second claim is reported instead of silently
// replacing the first.
template <class Map>
void claim(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    if (!map.emplace(key, std::move(value)).second) throw std::logic_error(fmt::format("two areas handle {}", key));
}

}  // namespace

const Rules& rules() {
    static const Rules all = [] {
        Rules gathered;
        // This Area points at the local rules and ends with them, so a set-up function must not
        // keep the reference it gets.
        Area area(gathered);
        for (const auto& [name, setUp] : setUps()) setUp(area);
        return gathered;
    }();
    return all;
}

Area::Area(const char* name, void (*setUp)(Area&)) {
    setUps().emplace(name, setUp);
}

void Area::route(const std::string& path, std::function<void(Request&)> handler) {
    claim(m_rules->routes, path, {std::move(handler), true});
}

void Area::routeInClear(const std::string& path, std::function<void(Request&)> handler) {
    claim(m_rules->routes, path, {.handler = std::move(handler), .needsLogin = true, .answersInClear = true});
}

void Area::openRoute(const std::string& path, std::function<void(Request&)> handler) {
    claim(m_rules->routes, path, {std::move(handler), false});
}

void Area::addMessage(int id, std::function<void(Peer&, const std::string&)> handler) {
    claim(m_rules->messages, id, std::move(handler));
}

// Seeds of the same stage stay in the order of registration, which is the order of the areas'
// names.
void Area::seedPlayer(std::function<void(Player&)> seed, Stage stage) {
    m_rules->playerSeeds.emplace(stage, std::move(seed));
}

void Area::seedWorld(std::function<void()> seed) {
    m_rules->worldSeeds.push_back(std::move(seed));
}

void Area::onStart(std::function<void(Request&)> rule) {
    m_rules->startRules.push_back(std::move(rule));
}

void Area::onNewDay(std::function<void(Player&)> rule) {
    m_rules->dailyRules.push_back(std::move(rule));
}

void Area::everySecond(std::function<void()> rule) {
    m_rules->timedRules.push_back(std::move(rule));
}

void Area::setting(const std::string& key, std::function<void(Player&, const std::string&)> apply) {
    claim(m_rules->settings, key, std::move(apply));
}

}  // namespace server
