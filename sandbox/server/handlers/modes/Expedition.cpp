// The expedition: a chain of fights and chests, through which both sides carry their wounds, and its medal shop.

#include "sandbox/server/Handler.h"
#include "sandbox/server/handlers/SlotShops.h"
#include "sandbox/server/handlers/modes/Ladders.h"

namespace server {
namespace {

// Blood is a share of full health, for both sides alike: 2500 means a quarter, whatever the hero's
// real health.
constexpr int kFullBlood = 10000;
constexpr int kTeamSize = 6;
constexpr int kLowestHeroLevel = 20;
constexpr int kFight = 0;
constexpr int kChest = 1;
constexpr int kVipWithSecondReset = 8;
/// The opponents begin this far below the player's level, and gain a level with each node.
constexpr int kHeadStart = 20;
constexpr int kCoinsPerNode = 1000;
constexpr int kMedalsPerNode = 10;
// openChest picks by node number and starts over after the last entry, so changing the length or
// order changes what the chests hold.
constexpr std::array kChestItems = {2, 40, 42, 50, 44, 41, 51};
constexpr int kVeteranMedals = 300;

// These medals live in the expedition's own record and are not a Currency, which is why
// chargeMedals takes them instead of Player::charge.
Value& medalsOf(Player& player) {
    return player["playerExpeditionInfo"]["medal"];
}

const SlotShop shop{"playerExpeditionShop", "mst_expedition_shop_list",
                    [](Player& player, const Value& goods) { chargeMedals(medalsOf(player), goods["medal"].asInt()); }};

Value& nodeOf(Player& player, int id) {
    return player.get("playerExpeditionArray", "expedition_id", id);
}

/// The node that the request names, which must be of that type and have been reached.
Value& reachedNode(Request& request, int type) {
    const int id = request.number("expeditionId");
    require(master("mst_expedition_map_info").row(id)["type"] == type, "There is no such thing at this place.");
    // Status 1 marks a won fight as well as an opened chest, so both open the way to the next
    // node. The first node has no predecessor and is exempt. Whether the node itself is already
    // done is left to the callers.
    require(id == 1 || nodeOf(request.player(), id - 1)["status"] == 1, "You have not come this far yet.");
    return nodeOf(request.player(), id);
}

/// The health of the opponent's hero, or null for a hero who is not at this node.
Value* bloodOf(Value& node, int heroId) {
    for (int place = 0; place < kTeamSize; ++place) {
        if (node[fmt::format("position_{}", place)] == heroId) return &node[fmt::format("blood_{}", place)];
    }
    return nullptr;
}

// Serves both the first seeding and a reset: ensure supplies each node's record, and everything
// that marks progress is then overwritten. Heroes who have travelled before are healed and taken
// out of the team.
void beginChain(Player& player) {
    for (const Value& row : master("mst_expedition_map_info").rows()) {
        Value& node = player.ensure("playerExpeditionArray", "expedition_id", row["id"].asInt());
        node["status"] = 0;
        // A 0 makes getOpponent choose anew, which also replaces the old team and its wounds.
        node["oppenent_id"] = 0;
        // Fixed here and paid by openChest: the chest at node 4 holds 4000 coins.
        node["coin"] = row["type"] == kChest ? row["id"].asInt() * kCoinsPerNode : 0;
    }
    for (Value& hero : player["playerExpeditionHeroArray"]) {
        hero["blood"] = kFullBlood;
        hero["position"] = 0;
    }
}

/// Chosen at the first visit, so that the opponent suits the level that the player has by then.
void postOpponent(Value& node, int playerLevel) {
    // A player of level 50 at node 5 is matched with the resident closest to level 35; of two
    // equally close, the first is taken. There must be at least one resident.
    const int wanted = playerLevel - kHeadStart + node["expedition_id"].asInt();
    Player* opponent =
        std::ranges::min(residents(), {}, [wanted](Player* each) { return std::abs(each->level() - wanted); });
    node["oppenent_id"] = opponent->id();
    // Being const matters: reading a place beyond the end gives null without lengthening the list.
    // A team of four thus leaves the last two places with id 0 and blood 0.
    const Value heroes = fightingHeroes(*opponent);
    for (int place = 0; place < kTeamSize; ++place) {
        node[fmt::format("position_{}", place)] = heroes[place]["id"].asInt();
        node[fmt::format("blood_{}", place)] = heroes[place].isNull() ? 0 : kFullBlood;
    }
}

void getOpponent(Request& request) {
    Value& node = reachedNode(request, kFight);
    // Later visits skip this, so the opponent and the wounds already dealt remain.
    if (node["oppenent_id"] == 0) postOpponent(node, request.player().level());
    Player& opponent = playerById(node["oppenent_id"].asInt());

    // The game takes an opponent's health as it is sent, so the wounds are taken off here.
    Value heroes = fightingHeroes(opponent);
    for (Value& hero : heroes) {
        const Value* blood = bloodOf(node, hero["id"].asInt());
        // A hero who is not among those recorded at the node is sent with no health, as if fallen.
        const double share = blood ? blood->asDouble() / kFullBlood : 0;
        // Rounded up so that a survivor is not sent as dead: health 80 with blood 50 is 0.4, which
        // becomes 1.
        hero["health_point"] = static_cast<int>(std::ceil(hero["health_point"].asInt() * share));
    }
    Value described = describeOpponent(opponent);
    described["player_id"] = opponent.id();
    described["player_name"] = opponent.name();
    described["hero_team"] = heroes;
    request.reply["opponent"] = described;
    request.reply["playerExpedition"] = node;
}

void startBattle(Request& request) {
    Player& player = request.player();
    // Clears the last team first, or heroes left out this time would keep their positions.
    for (Value& hero : player["playerExpeditionHeroArray"]) hero["position"] = 0;
    require(request.number("heroId1") != 0, "Choose at least one hero.");
    for (int position = 1; position <= kTeamSize; ++position) {
        const int heroId = request.number(fmt::format("heroId{}", position));
        // Places after the first may stay empty.
        if (heroId == 0) continue;
        require(player.hero(heroId)["level"].asInt() >= kLowestHeroLevel, "This hero is too young for the journey.");
        Value& hero = player.ensure("playerExpeditionHeroArray", "hero_id", heroId);
        // A missing entry means a first journey, whereas 0 means fallen, so the test is for
        // presence and not for the value.
        if (!hero.isMember("blood")) hero["blood"] = kFullBlood;
        require(hero["blood"].asInt() > 0, "This hero has fallen.");
        hero["position"] = position;
    }
    request.reply = player["playerExpeditionHeroArray"];
}

/// From hero id to the health that the request reports for one side, "hero" or "opponent".
std::map<int, int> reportedBlood(const Request& request, const std::string& side) {
    std::map<int, int> blood;
    // Numbers run from 1 and the first missing id ends the list, so anything after a gap is
    // ignored. Health is clamped to the range from 0 to 10000, and if an id is repeated the last
    // report counts.
    for (int number = 1; request.has(fmt::format("{}Id{}", side, number)); ++number) {
        blood[request.number(fmt::format("{}Id{}", side, number))] =
            std::clamp(request.number(fmt::format("{}Blood{}", side, number)), 0, kFullBlood);
    }
    return blood;
}

void endBattle(Request& request) {
    Value& node = reachedNode(request, kFight);
    // Stops a late or repeated report from changing wounds after the node is won.
    require(node["status"] == 0, "This fight is already won.");
    for (const auto& [heroId, blood] : reportedBlood(request, "hero")) {
        Value& hero = request.player().get("playerExpeditionHeroArray", "hero_id", heroId);
        hero["blood"] = blood;
        if (blood == 0) hero["position"] = 0;
    }
    for (const auto& [heroId, blood] : reportedBlood(request, "opponent")) {
        // Ids that are not at this node are passed over. The wounds are kept after a defeat too,
        // so the next attempt meets a weakened opponent.
        if (Value* kept = bloodOf(node, heroId)) *kept = blood;
    }
    // When both sides fall together the fight counts as lost, but nobody is left to hold the node.
    const bool isHeld =
        std::ranges::any_of(reportedBlood(request, "opponent"), [](auto hero) { return hero.second > 0; });
    if (request.number("win") == 1 || !isHeld) node["status"] = 1;
    request.reply["playerExpedition"] = node;
}

void openChest(Request& request) {
    Player& player = request.player();
    Value& chest = reachedNode(request, kChest);
    // Marks the chest as opened and tests its former status in one step, so it pays once in each
    // run of the chain.
    require(std::exchange(chest["status"], 1) == 0, "This chest is empty.");
    const int id = chest["expedition_id"].asInt();
    // At node 10 this is entry 5, item 41, and the count below is 2; the chest also gives 100
    // medals.
    const int itemId = kChestItems[id / 2 % kChestItems.size()];
    const int count = 1 + id / 8;

    player.grant(Currency::coin, chest["coin"].asInt());
    add(medalsOf(player), id * kMedalsPerNode);
    player.grantItem(itemId, count);
    request.reply["playerExpedition"] = chest;
    request.reply["expeditionReward"] =
        object({{"coin_count", chest["coin"]},
                {"medal_count", id * kMedalsPerNode},
                {"items", arrayOf({object({{"type", 1}, {"id", itemId}, {"count", count}})})}});
}

void resetChain(Request& request) {
    Player& player = request.player();
    const int allowed = player.info()["vip_level"].asInt() >= kVipWithSecondReset ? 2 : 1;
    // The count includes this reset, so below the VIP level the second of a day is refused.
    // beginDay sets it back to 0.
    require(add(player["playerExpeditionInfo"]["refresh_times"], 1) <= allowed, "You have no resets left today.");
    beginChain(player);
}

void restock(Request& request) {
    chargeMedals(medalsOf(request.player()), shop.restock(request.player(), {5, 10, 15}));
}

void beginDay(Player& player) {
    // Residents serve as opponents and have no expedition of their own. For players, a new day
    // renews resets and shop but leaves the chain and its wounds as they are.
    if (player.isResident()) return;
    player["playerExpeditionInfo"]["refresh_times"] = 0;
    shop.open(player);
}

void seed(Player& player) {
    if (player.isResident()) return;
    // The record is assigned whole, so it must come before beginDay, whose refresh_times would
    // otherwise be overwritten.
    player["playerExpeditionInfo"] = player.newRecord(object({{"medal", player.isVeteran() ? kVeteranMedals : 0}}));
    player["playerExpeditionHeroArray"] = Value(Json::arrayValue);
    beginChain(player);
    beginDay(player);
}

const Area expedition("expedition", [](Area& area) {
    area.route("game/expedition/getExpeditionInfo",
               [](Request& request) { request.reply = request.player()["playerExpeditionInfo"]; });
    area.route("game/expedition/getOpponent", getOpponent);
    area.route("game/expedition/startBattle", startBattle);
    area.route("game/expedition/endBattle", endBattle);
    area.route("game/expedition/getExpeditionReward", openChest);
    area.route("game/expedition/resetExpeditionMap", resetChain);
    area.route("game/expedition/buyItem", [](Request& request) { shop.buy(request); });
    area.route("game/expedition/resetItem", restock);
    area.seedPlayer(seed);
    area.onNewDay(beginDay);
    // Marks the nodes from 1 up to the given number as done, so "5" makes node 6 the next. Chests
    // among them count as opened, without payment.
    area.setting("expedition", [](Player& player, const std::string& lastDone) {
        for (int id = 1; id <= toInt(lastDone); ++id) nodeOf(player, id)["status"] = 1;
    });
});

}  // namespace
}  // namespace server
