/*
 * Answers one API call by running the handler of its route and wrapping the outcome in an
 * envelope. Where a login is needed, the handler works directly on the player's state; a copy made
 * beforehand serves both to undo a failed call and to work out which changes the reply must carry.
 * The session holds just the account name, from which the player is looked up anew. The caller of
 * serve has to hold the world's lock.
 */
#include "sandbox/server/Request.h"

#include "sandbox/server/Area.h"
#include "sandbox/server/Refusal.h"
#include "sandbox/server/World.h"

namespace server {
namespace {

/// Most screens expect the one task that moved, and not a list.
constexpr std::pair<const char*, const char*> kSingleRecordKeys[] = {{"playerDailyTaskArray", "playerDailyTask"},
                                                                     {"playerMainTaskArray", "playerMainTask"}};

/// What is new or different in `after`; null if nothing is.
Value changesOf(const Value& before, const Value& after) {
    if (before == after) return {};
    if (!after.isArray()) return after;
    Value changed;
    // Before [a, b] and after [a, c] gives [c]. A record that is gone leaves no trace, which is
    // why used-up items stay at 0 until the reply is built.
    for (const Value& record : after) {
        if (std::find(before.begin(), before.end(), record) == before.end()) changed.append(record);
    }
    return changed;
}

void offer(Value& reply, const std::string& key, const Value& value) {
    if (!value.isNull() && !reply.isMember(key)) reply[key] = value;
}

void addChanges(Value& reply, const Value& before, const Value& after) {
    if (reply.isArray()) return;
    for (const std::string& key : after.getMemberNames()) {
        const Value changed = changesOf(before[key], after[key]);
        offer(reply, key == "PlayerInfo" ? "playerInfo" : key, changed);
        for (const auto& [arrayKey, singleKey] : kSingleRecordKeys) {
            if (key == arrayKey) offer(reply, singleKey, changed[0]);
        }
    }
}

void runForPlayer(const Rules::Route& route, Request& request) {
    Player& player = request.player();
    // Comes before the copy, so that a refusal does not take back regenerated energy or the rules
    // of a new day.
    catchUp(player);
    Player before = player;
    try {
        route.handler(request);
    } catch (...) {
        // Any exception restores the player, not just a Refusal, and then goes on to serve.
        player = std::move(before);
        throw;
    }
    addChanges(request.reply, before.state(), player.state());
    player.dropEmptyRecords();
}

}  // namespace

const std::string& Request::text(const std::string& key) const {
    require(has(key), fmt::format("The parameter \"{}\" is missing.", key));
    return m_parameters.at(key);
}

int Request::number(const std::string& key) const {
    return toInt(text(key));
}

std::vector<int> Request::numbers(const std::string& key) const {
    std::vector<int> list = toInts(text(key));
    // toInts gives an empty list for unreadable text as well, so an empty result passes only for
    // the two spellings of an empty list.
    require(!list.empty() || text(key).empty() || text(key) == "[]", fmt::format("\"{}\" is no list", text(key)));
    return list;
}

Player& Request::player() const {
    require(!account().empty(), "Please log in again.", kSessionExpired);
    return playerOfAccount(account());
}

std::string Request::account() const {
    return m_session["account"].asString();
}

Player& Request::logIn(const std::string& account) {
    Player& player = playerOfAccount(account);
    m_session["account"] = account;
    return player;
}

Value serve(Request& request) {
    const Rules::Route& route = rules().routes.at(request.path());
    try {
        runTimedRules();
        if (route.needsLogin) {
            runForPlayer(route, request);
        } else {
            route.handler(request);
        }
    } catch (const Refusal& refusal) {
        fmt::print(stderr, "server: {} refused: {}\n", request.path(), refusal.what());
        return envelope(refusal.code(), refusal.what());
    }
    Value answer = envelope(kSuccess, "");
    answer["data"] = request.reply;
    return answer;
}

Value envelope(int code, const std::string& message) {
    return object({{"code", code}, {"msg", message}, {"currentTime", now()}});
}

}  // namespace server
