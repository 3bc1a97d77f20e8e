// The bag: listing and enlarging it, and using, converting and selling what is in it.

#include "sandbox/server/Handler.h"
#include "sandbox/server/handlers/Heroes.h"

namespace server {
namespace {

// Turns bag items into currency, heroes, mounts, equipment or other items, and sells them for
// coins. The kind of an item comes from its master row, and what it yields from JSON text in that
// row, which valueOf parses. useItem takes one item and branches on the kind; hero packs and exp
// potions have handlers of their own because they need a further choice from the player. The daily
// count of dungeon chests lives in playerDungeonChest, which is written anew for a new player and
// on each new day.
enum class ItemKind {
    consumable = 3,
    chest = 4,
    pack = 5,
    dungeonChest = 7,
    heroCard = 8,
    mount = 9,
    heroPack = 10,
    fateBox = 12,
    advancedHeroCard = 13,
};

/// What a consumable gives, by the "id" of its value; 5 is a hero's experience.
const std::map<int, Currency> kConsumableGains = {
    {1, Currency::coin}, {2, Currency::diamond}, {3, Currency::energy}, {4, Currency::summon}};
// Missing from kConsumableGains, so useItem refuses these potions; useExpPotionByCount handles
// them, since it knows the hero.
constexpr int kExpPotion = 5;

constexpr int kRecipeSlots = 4;
constexpr int kRecipeCostsDiamonds = 2;

const Value& itemRow(int itemId) {
    return master("mst_item_info").row(itemId);
}

// The columns hold JSON as text. Callers that need a single object test isObject() on the result,
// which is how an item without a recipe or yield is turned away.
Value valueOf(const Value& item, const char* column = "type_value") {
    return parse(item[column].asString());
}

// The row for the player's present VIP level, which caps both the bag's size and the dungeon
// chests per day.
const Value& vipRow(Player& player) {
    return master("mst_vip_info").row(player.info()["vip_level"].asInt());
}

void grantEntry(Player& player, const Value& entry) {
    player.grantItem(entry["id"].asInt(), entry["count"].asInt());
}

/// For the replies that replace the game's lists.
void sendWholeBag(Request& request) {
    Player& player = request.player();
    // Spent items have to go before the lists are copied into the reply, or the client would be
    // shown them.
    player.dropEmptyRecords();
    request.reply["playerInfo"] = player.info();
    // A list that does not exist yet is sent as an empty array instead of null.
    for (const char* key : {"playerBagItemArray", "playerItemArray", "playerEquipmentArray"})
        request.reply[key] = player[key].isArray() ? player[key] : arrayOf({});
}

void buyBagCapacity(Request& request) {
    Player& player = request.player();
    const int target = request.number("bagCapacityId");
    const int capacity = player.info()["max_bag_capacity"].asInt();
    require(target > capacity && target <= vipRow(player)["bag_capacity_max"].asInt(), "These slots are not for sale.");
    // Each slot is priced by its own number, and slots up to 20 cost nothing. Going from 49 to 52
    // costs 2000 coins for slot 50 and one diamond each for 51 and 52. Slots 61 to 80 cost three
    // diamonds, later ones five.
    for (int slot = std::max(capacity, 20) + 1; slot <= target; ++slot) {
        if (slot <= 50) {
            player.charge(Currency::coin, 2000);
        } else {
            player.charge(Currency::diamond, slot <= 60 ? 1 : slot <= 80 ? 3 : 5);
        }
    }
    // Written only after the loop has charged for all the new slots.
    player.info()["max_bag_capacity"] = target;
    request.reply = player.info();
}

void consume(Player& player, const Value& effect) {
    const auto gain = kConsumableGains.find(effect["id"].asInt());
    require(gain != kConsumableGains.end(), "That cannot be used like this.");
    player.grant(gain->second, effect["count"].asInt());
}

void openChest(Player& player, const Value& chest) {
    // The chest itself has been taken by useItem already; these are the keys it needs on top.
    for (const Value& key : chest["require"]) player.chargeItem(key["id"].asInt(), key["count"].asInt());
    const Value& prizes = chest["prizes"];
    // One prize is drawn, with equal odds per entry, so a prize listed twice is twice as likely.
    grantEntry(player, prizes[randomInt(0, static_cast<int>(prizes.size()) - 1)]);
}

void countDungeonChest(Player& player) {
    Value& opened = player["playerDungeonChest"];
    // add returns the raised count, so with a limit of 3 the third chest still opens and the
    // fourth is refused.
    require(add(opened["open_times"], 1) <= vipRow(player)["dungeon_chest_times"].asInt(), "No more chests today.");
    opened["update_time"] = now();
}

// A hero the player lacks joins as type 1, and worth plays no part. For one already owned the
// reply is type 2 and the player is paid by the star of the owned hero: an advanced card (worth 2)
// for a four-star hero gives 2 * 10000 coins and 2 * 4 summons.
void callHero(Request& request, const Value& card, int worth) {
    Player& player = request.player();
    const int monsterId = card["hero"][0]["id"].asInt();
    const Value* owned = player.find("playerHeroArray", "monster_id", monsterId);
    request.reply["monsterId"] = monsterId;
    request.reply["type"] = owned ? 2 : 1;
    if (owned) {
        const int star = (*owned)["star"].asInt();
        player.grant(Currency::coin, worth * coinsForStar(star));
        player.grant(Currency::summon, worth * summonsForStar(star));
    } else {
        request.reply["playerHero"] = player.grantHero(monsterId);
    }
}

void stableMount(Request& request, int mountId) {
    Player& player = request.player();
    // A value without "mountId" reads as 0 and is refused here, as is a mount the player already
    // has.
    require(mountId != 0 && !player.find("playerMountsArray", "mounts_id", mountId), "That gives no new mount.");
    Value& mount = player.ensure("playerMountsArray", "mounts_id", mountId);
    mount["level"] = 1;
    request.reply["playerMounts"] = mount;
}

void useItem(Request& request) {
    Player& player = request.player();
    const Value& item = itemRow(request.number("itemId"));
    const Value value = valueOf(item);
    player.chargeItem(item["id"].asInt(), 1);
    switch (static_cast<ItemKind>(item["type"].asInt())) {
    case ItemKind::consumable: return consume(player, value);
    // The day's limit is checked before keys are taken and a prize is drawn.
    case ItemKind::dungeonChest: countDungeonChest(player); return openChest(player, value);
    case ItemKind::chest: return openChest(player, value);
    case ItemKind::pack:
    case ItemKind::fateBox:
        for (const Value& entry : value) grantEntry(player, entry);
        return;
    case ItemKind::heroCard: return callHero(request, value, 1);
    case ItemKind::advancedHeroCard: return callHero(request, value, 2);
    case ItemKind::mount: return stableMount(request, value["mountId"].asInt());
    // Hero packs end here too, since they can only be opened through openHeroPack.
    default: throw Refusal("That cannot be used.");
    }
}

void openHeroPack(Request& request) {
    const Value& pack = itemRow(request.number("fromId"));
    require(static_cast<ItemKind>(pack["type"].asInt()) == ItemKind::heroPack, "That is no hero pack.");
    // Must stay a local variable: chosen points into it until the entry has been granted.
    const Value entries = valueOf(pack);
    // The player picks one entry by its id, and the choice is checked before the pack is charged.
    const Value* chosen = findIn(entries, "id", request.number("addId"));
    require(chosen != nullptr, "The pack does not hold that.");
    request.player().chargeItem(pack["id"].asInt(), 1);
    grantEntry(request.player(), *chosen);
    sendWholeBag(request);
}

void useExpPotionByCount(Request& request) {
    Player& player = request.player();
    const int itemId = request.number("itemId");
    const int count = request.number("count");
    const Value effect = valueOf(itemRow(itemId));
    require(effect.isObject() && effect["id"] == kExpPotion, "That is no exp potion.");
    Value& hero = player.hero(request.number("heroId"));
    request.reply["playerItem"] = player.chargeItem(itemId, count);
    // Three potions of 500 give 1500 experience in one step. The hero is put into the reply
    // afterwards, so that the client sees the result.
    player.grantHeroExp(hero, count * effect["count"].asInt());
    request.reply["playerHero"] = hero;
}

void assemble(Request& request) {
    const int itemId = request.number("itemId");
    const Value recipe = valueOf(itemRow(itemId), "assemble_info");
    require(recipe.isObject(), "That cannot be assembled.");
    // The item is its own material: with a count of 30, thirty of it become one of the item named
    // by the recipe.
    request.player().chargeItem(itemId, recipe["count"].asInt());
    request.player().grantItem(recipe["id"].asInt(), 1);
}

// Also serves the route for taking fate stones apart, as the yield comes from the item's row
// alone.
void disassemble(Request& request) {
    const int itemId = request.number("itemId");
    const Value yield = valueOf(itemRow(itemId), "disassemble_info");
    require(yield.isObject(), "That cannot be taken apart.");
    request.player().chargeItem(itemId, 1);
    grantEntry(request.player(), yield);
}

/// "recipeId" is that of the recipe's item, which the recipe lists among its materials.
void compose(Request& request) {
    Player& player = request.player();
    const Value value = valueOf(itemRow(request.number("recipeId")));
    require(value.isObject(), "That is no recipe.");
    // "valuel" is the key as the item data spells it; it leads from the recipe's item to the row
    // in mst_recipe_info.
    const Value& recipe = master("mst_recipe_info").row(value["valuel"].asInt());
    player.charge(recipe["cost_type"] == kRecipeCostsDiamonds ? Currency::diamond : Currency::coin,
                  recipe["cost_count"].asInt());
    for (int slot = 1; slot <= kRecipeSlots; ++slot) {
        const int itemId = recipe[fmt::format("material_id_{}", slot)].asInt();
        // A material id of 0 marks an unused slot. The recipe's item needs no charge of its own,
        // being one of the materials.
        if (itemId == 0) continue;
        request.reply["materialArray"].append(
            player.chargeItem(itemId, recipe[fmt::format("material_count_{}", slot)].asInt()));
    }

    const int productId = recipe["product_id"].asInt();
    if (static_cast<GoodsKind>(recipe["product_type"].asInt()) == GoodsKind::item) {
        request.reply["assembleItem"] = player.grantItem(productId, recipe["product_count"].asInt());
    } else {
        // Equipment is made one piece at a time; product_count counts only for items.
        request.reply["assembleEquipment"] = player.grantEquipment(productId);
    }
}

void sellItem(Request& request) {
    const int itemId = request.number("itemId");
    const int count = request.number("count");
    request.reply["playerItem"] = request.player().chargeItem(itemId, count);
    request.player().grant(Currency::coin, count * itemRow(itemId)["cost"].asInt());
}

void sellEquipment(Request& request) {
    Player& player = request.player();
    const int id = request.number("playerEquipmentId");
    require(player.equipment(id)["hero_id"] == 0, "A hero is wearing that.");
    // The price is read from the piece's own record, so the coins must be granted before the piece
    // is removed.
    player.grant(Currency::coin, player.equipment(id)["cost"].asInt());
    player.removeEquipment(id);
}

void resetDungeonChests(Player& player) {
    player["playerDungeonChest"] = object({{"id", player.id()}, {"open_times", 0}, {"update_time", now()}});
}

/// `server set bag=N`: an empty bag of N slots.
void setEmptyBag(Player& player, const std::string& capacity) {
    // Walks a copy of the bag, because emptying a slot may change the list being walked. For an
    // item real_id is the item's id, for equipment that of the piece.
    for (const Value& slot : Value(player["playerBagItemArray"])) {
        if (static_cast<GoodsKind>(slot["type"].asInt()) == GoodsKind::item) {
            player.setItemCount(slot["real_id"].asInt(), 0);
        } else {
            player.removeEquipment(slot["real_id"].asInt());
        }
    }
    player.info()["max_bag_capacity"] = toInt(capacity);
}

const Area bag("bag", [](Area& area) {
    area.route("game/game/getBagInfo", sendWholeBag);
    area.route("game/game/buyBagCapacity", buyBagCapacity);
    area.route("game/item/useItem", useItem);
    area.route("game/item/openItem", openHeroPack);
    area.route("game/item/useExpPotionByCount", useExpPotionByCount);
    area.route("game/item/assemble", assemble);
    area.route("game/item/disassemble", disassemble);
    area.route("game/item/compose", compose);
    area.route("game/item/sold", sellItem);
    area.route("game/equipment/sold", sellEquipment);
    area.route("game/hero/disassembleDestiny", disassemble);
    area.setting("bag", setEmptyBag);
    area.seedPlayer(resetDungeonChests);
    area.onNewDay(resetDungeonChests);
});

}  // namespace
}  // namespace server
