// Friendships, the requests for them and the gifts of energy. Residents accept every request at once.

#include "sandbox/server/handlers/modes/Ladders.h"
#include "sandbox/server/handlers/social/Mail.h"

namespace server {
namespace {

constexpr int kGiftEnergy = 2;
// Limits the gifts a player takes in a day, not those they send. At 2 energy each, that is 60 a
// day at most.
constexpr int kGiftsPerDay = 30;
constexpr int kPlayersSuggested = 3;
// The player's record for the day: "player_id_set" holds the friends who have had a gift,
// "receive_times" counts the gifts taken.
constexpr const char* kGiftDay = "playerFriendEnergy";

// Three lists in a player's notes. Friends and requesters are each `{id}`.
constexpr const char* kFriends = "friends";
constexpr const char* kRequesters = "friendRequesters";
// Each gift has an id of its own and names its giver in "from_id". With this list, `isListed` and
// `idsIn` therefore deal in gift ids, not player ids.
constexpr const char* kGifts = "energyGifts";

bool isListed(Player& player, const char* list, int id) {
    return findIn(player.notes()[list], "id", id) != nullptr;
}

// Gives a separate list of ids, so callers can walk it while they remove entries from the notes.
std::vector<int> idsIn(Player& player, const char* list) {
    std::vector<int> ids;
    for (const Value& entry : player.notes()[list]) ids.push_back(entry["id"].asInt());
    return ids;
}

// Keeps each id once in a list, so asking the same player twice leaves one request.
void enlist(Player& player, const char* list, int id) {
    if (!isListed(player, list, id)) player.notes()[list].append(object({{"id", id}}));
}

Player& askedPlayer(Request& request) {
    return playerById(request.number("friendId"));
}

void describeSide(Value& friendship, int side, Player& player) {
    friendship[fmt::format("player_id_{}", side)] = player.id();
    friendship[fmt::format("player_name_{}", side)] = player.name();
    friendship[fmt::format("player_level_{}", side)] = player.level();
    friendship[fmt::format("player_gender_{}", side)] = player.info()["gender"];
}

/// As `player` sees it, with the other on side 1.
Value friendshipOf(Player& player, Player& other) {
    // The friendship has no id of its own but takes the other player's. State 1 is a friend, 0
    // someone who is only asking.
    Value friendship = object({{"id", other.id()},
                               {"state", isListed(player, kFriends, other.id()) ? 1 : 0},
                               {"last_login_time", other.info()["login_time"]}});
    describeSide(friendship, 1, other);
    describeSide(friendship, 2, player);
    return friendship;
}

Value friendshipsIn(Player& player, const char* list) {
    Value friendships(Json::arrayValue);
    for (const int id : idsIn(player, list)) friendships.append(friendshipOf(player, playerById(id)));
    return friendships;
}

void befriend(Player& player, Player& other) {
    // Runs once from each side, so both have each other as friends, and if both had asked, both
    // requests are gone.
    for (const auto& [one, another] : {std::pair{&player, &other}, {&other, &player}}) {
        removeFrom(one->notes()[kRequesters], "id", another->id());
        enlist(*one, kFriends, another->id());
    }
}

// ---- Requests

void addFriend(Request& request) {
    Player& player = request.player();
    Player& other = askedPlayer(request);
    require(&other != &player, "You cannot befriend yourself.");
    request.reply["result"] = 1;
    // Asking someone who is already a friend goes the same way; `enlist` adds nothing twice, and
    // the reply shows the friendship as it stands. Only in these cases does the reply carry
    // "playerFriend"; otherwise the request waits in the other player's notes.
    if (other.isResident() || isListed(player, kFriends, other.id())) {
        befriend(player, other);
        request.reply["playerFriend"] = friendshipOf(player, other);
    } else {
        enlist(other, kRequesters, player.id());
    }
}

void accept(Request& request) {
    Player& player = request.player();
    Player& other = askedPlayer(request);
    // The request must still be on the list, so one that was ignored or already accepted is
    // refused.
    require(isListed(player, kRequesters, other.id()), "That request has been withdrawn.");
    befriend(player, other);
    request.reply["result"] = 1;
    request.reply["playerFriend"] = friendshipOf(player, other);
}

void acceptAll(Request& request) {
    Player& player = request.player();
    // `befriend` removes each request from the very list being worked through, which is why the
    // loop runs over ids gathered beforehand. The reply holds all friends, not just the new ones.
    for (const int id : idsIn(player, kRequesters)) befriend(player, playerById(id));
    request.reply["playerFriendArray"] = friendshipsIn(player, kFriends);
}

void ignore(Request& request) {
    removeFrom(request.player().notes()[kRequesters], "id", askedPlayer(request).id());
    request.reply["result"] = 1;
}

void deleteFriend(Request& request) {
    Player& other = askedPlayer(request);
    // A friendship stands in both players' notes and has to go from both. Gifts already left stay
    // where they are and can still be taken.
    removeFrom(request.player().notes()[kFriends], "id", other.id());
    removeFrom(other.notes()[kFriends], "id", request.player().id());
    request.reply["result"] = 1;
}

void search(Request& request) {
    Player* found = findPlayer(request.number("friendId"));
    // An unknown id is an ordinary answer here: result 0 and no "friendInfo".
    request.reply["result"] = found ? 1 : 0;
    if (found) request.reply["friendInfo"] = found->info();
}

void suggestPlayers(Request& request) {
    Player& player = request.player();
    std::vector<Player*> strangers = residents();
    std::erase_if(strangers, [&](const Player* other) { return isListed(player, kFriends, other->id()); });
    // Set before the loop, which measures the reply, and so that a player with no strangers left
    // gets an empty array.
    request.reply = Value(Json::arrayValue);
    while (request.reply.size() < kPlayersSuggested && !strangers.empty()) {
        const auto picked = strangers.begin() + randomInt(0, static_cast<int>(strangers.size()) - 1);
        request.reply.append((*picked)->info());
        // A picked resident leaves the pool and cannot be suggested twice. If fewer than three are
        // left, the reply is simply shorter.
        strangers.erase(picked);
    }
}

// ---- Gifts

void leaveGift(Player& giver, Player& taker) {
    taker.notes()[kGifts].append(taker.newRecord(object({{"energy_count", kGiftEnergy},
                                                         {"from_id", giver.id()},
                                                         {"from_name", giver.name()},
                                                         {"create_time", now()}})));
}

/// False when that friend has had today's gift.
bool give(Player& player, int friendId) {
    Value& given = player[kGiftDay]["player_id_set"];
    // The set is stored as text, such as "[]" at the start of a day, so it is parsed, extended and
    // written back.
    std::vector<int> ids = toInts(given);
    if (std::ranges::count(ids, friendId) > 0) return false;
    ids.push_back(friendId);
    given = toText(ids);
    // A gift to a resident counts as given for the day, but nothing is left in the resident's
    // notes.
    if (Player& taker = playerById(friendId); !taker.isResident()) leaveGift(player, taker);
    return true;
}

void sendEnergy(Request& request) {
    const int friendId = request.number("friendId");
    require(isListed(request.player(), kFriends, friendId), "You are no longer friends.");
    require(give(request.player(), friendId), "This friend has had today's gift.");
}

void sendEnergyAll(Request& request) {
    // Friends who have had today's gift are passed over, where `sendEnergy` would refuse the
    // request.
    for (const int friendId : idsIn(request.player(), kFriends)) give(request.player(), friendId);
}

/// False when the gift is gone or the day's limit is reached.
bool take(Player& player, int giftId) {
    Value& taken = player[kGiftDay]["receive_times"];
    // The 30th gift still passes, with 29 taken before it. A refused gift stays in the list and
    // can be taken on another day.
    if (taken.asInt() >= kGiftsPerDay || !isListed(player, kGifts, giftId)) return false;
    add(taken, 1);
    player.grant(Currency::energy, kGiftEnergy);
    // Taking the gift off the list is what stops the same id from paying twice.
    removeFrom(player.notes()[kGifts], "id", giftId);
    return true;
}

void receiveEnergy(Request& request) {
    request.reply["result"] = take(request.player(), request.number("id")) ? 1 : 0;
}

void receiveEnergyAll(Request& request) {
    // `take` removes gifts during the loop, so the ids are gathered first. "logIdArray" names only
    // the gifts really taken: with 28 taken today and five waiting, two are listed and three stay.
    for (const int giftId : idsIn(request.player(), kGifts)) {
        if (take(request.player(), giftId)) request.reply["logIdArray"].append(giftId);
    }
}

/// The residents among the player's friends never forget their gift.
void startGiftDay(Player& player) {
    // A new record clears the set of friends and the count of gifts together. Gifts not yet taken
    // are kept in the notes and carry over.
    player[kGiftDay] =
        player.newRecord(object({{"player_id_set", "[]"}, {"receive_times", 0}, {"update_time", now()}}));
    for (const int friendId : idsIn(player, kFriends)) {
        if (Player& other = playerById(friendId); other.isResident()) leaveGift(other, player);
    }
}

// ---- The hub and the first state

void countWaiting(Request& request) {
    Player& player = request.player();
    request.reply["unreadMessageCount"] = unreadMailCount(player);
    // Despite its key, this counts the gifts waiting for the player, not those they have sent.
    request.reply["sendEnergyCount"] = player.notes()[kGifts].size();
    request.reply["friendRequireCount"] = player.notes()[kRequesters].size();
}

void seed(Player& player) {
    if (player.isResident()) return;
    if (player.isVeteran()) {
        // Must come before `startGiftDay`, so that these three residents leave their gifts on the
        // first day too.
        for (const int id : {2027, 2028, 2029}) befriend(player, playerById(id));
        for (const int id : {2024, 2025, 2026}) enlist(player, kRequesters, id);
    }
    startGiftDay(player);
}

// The handler keeps the pointer and not a copy of the name, so `list` has to last as long as the
// routes do, as the constants above it do.
auto listing(const char* list) {
    return [list](Request& request) { request.reply = friendshipsIn(request.player(), list); };
}

const Area friends("friends", [](Area& area) {
    area.route("game/friend/getFriendInfo", [](Request& request) { request.reply = summaryOf(askedPlayer(request)); });
    area.route("game/friend/getFriendList", listing(kFriends));
    area.route("game/friend/getFriendRequire", listing(kRequesters));
    area.route("game/friend/addFriend", addFriend);
    area.route("game/friend/commitRequire", accept);
    area.route("game/friend/commitRequireAll", acceptAll);
    area.route("game/friend/ignoreRequire", ignore);
    area.route("game/friend/deleteFriend", deleteFriend);
    area.route("game/friend/searchFriend", search);
    area.route("game/friend/randPlayer", suggestPlayers);
    area.route("game/friend/getSendEnergy", [](Request& request) { request.reply = request.player().notes()[kGifts]; });
    area.route("game/friend/sendEnergy", sendEnergy);
    area.route("game/friend/sendEnergyAll", sendEnergyAll);
    area.route("game/friend/receiveEnergy", receiveEnergy);
    area.route("game/friend/receiveEnergyAll", receiveEnergyAll);
    area.route("game/game/mainSceneInfo2", countWaiting);
    area.onStart(
        [](Request& request) { request.reply["playerFriendArray"] = friendshipsIn(request.player(), kFriends); });
    area.seedPlayer(seed);
    area.onNewDay(startGiftDay);
});

}  // namespace
}  // namespace server
