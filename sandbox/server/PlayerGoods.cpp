// What a player can be charged and granted.

#include "sandbox/server/Master.h"
#include "sandbox/server/Player.h"
#include "sandbox/server/Refusal.h"
#include "sandbox/server/World.h"

namespace server {
namespace {

// In seconds, the unit of now(), so one point of energy comes back every six minutes.
constexpr int kEnergyPeriod = 360;
constexpr int kRewardSlots = 5;
constexpr std::size_t kSkillSlots = 4;
constexpr int kClaimed = 1;

// The enumerator serves as the index, so the keys must stand in the order of Currency.
const char* keyOf(Currency currency) {
    constexpr std::array kKeys = {"coin", "diamond", "energy", "summon", "reputation"};
    return kKeys.at(static_cast<std::size_t>(currency));
}

/// Rewards and prices name three of the balances as items.
std::optional<Currency> currencyOfItem(int itemId) {
    static const std::map<int, Currency> kCurrencies = {
        {17, Currency::coin}, {18, Currency::diamond}, {19, Currency::summon}};
    const auto found = kCurrencies.find(itemId);
    return found == kCurrencies.end() ? std::nullopt : std::optional(found->second);
}

/// The total in that column of the experience table with which a level begins.
int expAtStartOf(int level, const char* column) {
    // The row of a level holds the total at which that level ends, so level 5 begins with the
    // number in row 4. Without a row below, the total is 0.
    const Value* previous = master("mst_exp_info").find({{"id", level - 1}});
    return previous ? (*previous)[column].asInt() : 0;
}

/// The level that a running total has reached, counting on from `level`.
int levelAt(int exp, int level, const char* column) {
    while (master("mst_exp_info").find({{"id", level + 1}}) && exp >= expAtStartOf(level + 1, column)) ++level;
    // The loop steps up only while the next level has a row, so a huge total stops at the end of
    // the table.
    return level;
}

// Both callers bring "player_exp" up to date first, because the castellan takes over that total
// along with the level.
void changeLevel(Player& player, int level) {
    player.info()["player_level"] = level;
    Value* castellan = player.find("playerHeroArray", "is_castellan", 1);
    if (!castellan) return;
    (*castellan)["level"] = level;
    (*castellan)["level_exp"] = player.info()["player_exp"];
}

}  // namespace

int Player::balance(Currency currency) const {
    return m_state["PlayerInfo"][keyOf(currency)].asInt();
}

void Player::charge(Currency currency, int amount) {
    // A negative amount is refused too, since subtracting it would raise the balance.
    require(amount >= 0 && balance(currency) >= amount, fmt::format("Not enough {}.", keyOf(currency)));
    // The first point missing from a full store takes a whole period to come back.
    if (currency == Currency::energy && balance(currency) >= info()["energy_max"].asInt())
        info()["energy_update_time"] = now();
    add(info()[keyOf(currency)], -amount);
    constexpr int kMostCounted = 1'000'000'000;
    // The total stops at kMostCounted: with 999,999,950 spent, a charge of 100 adds min(100, 50) =
    // 50 here, though the balance still drops by 100.
    m_notes["spent"][keyOf(currency)] = spent(currency) + std::min(amount, kMostCounted - spent(currency));
}

int Player::spent(Currency currency) const {
    return m_notes["spent"][keyOf(currency)].asInt();
}

void Player::grant(Currency currency, int amount) {
    add(info()[keyOf(currency)], amount);
}

void Player::regenerateEnergy() {
    const int missing = info()["energy_max"].asInt() - balance(Currency::energy);
    const int periods = (now() - info()["energy_update_time"].asInt()) / kEnergyPeriod;
    if (missing <= 0 || periods <= 0) return;
    grant(Currency::energy, std::min(missing, periods));
    // The time moves by whole periods and not to now(), which keeps the one that has begun. After
    // 1000 seconds, 1000 / 360 gives 2 periods, the time moves by 720, and 280 seconds count
    // towards the next point.
    add(info()["energy_update_time"], periods * kEnergyPeriod);
}

void Player::grantExp(int exp) {
    changeLevel(*this, levelAt(add(info()["player_exp"], exp), level(), "castellan"));
}

// Progress within the old level is lost, and unlike grantExp this can also lower the level.
void Player::setLevel(int level) {
    info()["player_exp"] = expAtStartOf(level, "castellan");
    changeLevel(*this, level);
}

int Player::itemCount(int itemId) {
    if (const auto currency = currencyOfItem(itemId)) return balance(*currency);
    const Value* item = find("playerItemArray", "item_id", itemId);
    return item ? (*item)["item_count"].asInt() : 0;
}

Value& Player::setItemCount(int itemId, int count) {
    // std::exchange hands the count to the balance and leaves 0 for the lines below. Setting item
    // 17 to 500 makes the coins 500, while its record says 0 and no bag slot is added.
    if (const auto currency = currencyOfItem(itemId)) info()[keyOf(*currency)] = std::exchange(count, 0);
    setBagSlot(GoodsKind::item, itemId, master("mst_item_info").row(itemId), count);
    Value& item = ensure("playerItemArray", "item_id", itemId);
    item["item_count"] = count;
    return item;
}

Value& Player::grantItem(int itemId, int count) {
    return setItemCount(itemId, itemCount(itemId) + count);
}

Value& Player::chargeItem(int itemId, int count) {
    require(count >= 0 && itemCount(itemId) >= count,
            fmt::format("Not enough {}.", master("mst_item_info").row(itemId)["name"].asString()));
    return grantItem(itemId, -count);
}

void Player::grantItemsOf(const Value& row) {
    for (int slot = 1; slot <= kRewardSlots; ++slot) {
        // An unused slot reads as 0, and it does not end the loop, so a reward after a gap still
        // counts.
        const int itemId = row[fmt::format("item_id_{}", slot)].asInt();
        if (itemId > 0) grantItem(itemId, row[fmt::format("item_count_{}", slot)].asInt());
    }
}

void Player::grantGoods(GoodsKind kind, int id, int count) {
    if (kind == GoodsKind::item) {
        grantItem(id, count);
    } else {
        for (int piece = 0; piece < count; ++piece) grantEquipment(id);
    }
}

Value& Player::grantEquipment(int equipmentId) {
    Value& piece = m_state["playerEquipmentArray"].append(newRecord(master("mst_equipment_info").row(equipmentId)));
    piece["equipment_id"] = equipmentId;
    piece["hero_id"] = 0;
    piece["enchant_flag"] = 0;
    setInBag(piece, true);
    return piece;
}

void Player::setInBag(const Value& piece, bool inBag) {
    setBagSlot(GoodsKind::equipment, piece["id"].asInt(), piece, inBag ? 1 : 0);
}

void Player::removeEquipment(int id) {
    // The slot goes first, since emptying it takes the id from the piece's record.
    setInBag(equipment(id), false);
    removeFrom(m_state["playerEquipmentArray"], "id", id);
}

void Player::setBagSlot(GoodsKind kind, int realId, const Value& looks, int stackSize) {
    const int type = static_cast<int>(kind);
    Value& slots = m_state["playerBagItemArray"];
    for (Value& slot : slots) {
        // An item and a piece of equipment may have the same number, so the type has to match as
        // well.
        if (slot["type"].asInt() != type || slot["real_id"].asInt() != realId) continue;
        // A stack of 0 stays in the array for the reply to report; dropEmptyRecords takes it out
        // later.
        slot["stack_size"] = stackSize;
        return;
    }
    if (stackSize == 0) return;
    slots.append(newRecord(object({{"type", type},
                                   {"real_id", realId},
                                   {"grade", looks["grade"]},
                                   {"icon_num", looks["icon_num"]},
                                   {"stack_size", stackSize}})));
}

Value& Player::grantHero(int monsterId, int level) {
    const Value& monster = master("mst_monster_info").row(monsterId);
    Value& hero = m_state["playerHeroArray"].append(newRecord(monster));
    hero["monster_id"] = monsterId;
    hero["level"] = level;
    hero["level_exp"] = expAtStartOf(level, "hero");
    for (const char* key : {"is_castellan", "occupation_level", "advance"}) hero[key] = 0;
    std::vector<int> skills = toInts(monster["skill_content"]);
    // Pads with 0 or cuts to four: "[5,9]" gives the skills 5, 9, 0 and 0.
    skills.resize(kSkillSlots);
    for (std::size_t slot = 0; slot < kSkillSlots; ++slot) hero[fmt::format("skill_id_{}", slot + 1)] = skills[slot];
    return hero;
}

void Player::grantHeroExp(Value& hero, int exp) const {
    const int before = hero["level"].asInt();
    const int highest = std::max(before, level());
    // Experience may run up to the start of the level after the highest one allowed. With the
    // player at 10 and the hero at 9, the total stops where level 11 begins, and the min below
    // holds the level at 10. A hero already above the player keeps that level.
    const int most = std::max(hero["level_exp"].asInt(), expAtStartOf(highest + 1, "hero"));
    hero["level_exp"] = std::min(add(hero["level_exp"], exp), most);
    hero["level"] = std::min(levelAt(hero["level_exp"].asInt(), before, "hero"), highest);
}

void Player::advanceDailyTasks(int type2, int steps) {
    for (const Value& task : master("mst_daily_task_info").where({{"type2", type2}})) {
        Value& progress = ensure("playerDailyTaskArray", "daily_task_id", task["id"].asInt());
        if (progress["status"].asInt() == kClaimed) continue;
        add(progress["step"], steps);
        progress["status"] = 0;
        progress["datetime"] = now();
    }
}

void Player::reachMainTask(int taskType, int target) {
    for (const Value& task : master("mst_main_task").where({{"task_type", taskType}, {"level", target}})) {
        // A task already on record keeps its status, so reaching the target again changes nothing.
        if (find("playerMainTaskArray", "main_task_id", task["id"].asInt())) continue;
        m_state["playerMainTaskArray"].append(newRecord(
            object({{"main_task_id", task["id"]}, {"task_type", taskType}, {"status", 0}, {"updatetime", now()}})));
    }
}

void Player::dropEmptyRecords() {
    if (m_state.isMember("playerItemArray")) removeFrom(m_state["playerItemArray"], "item_count", 0);
    if (m_state.isMember("playerBagItemArray")) removeFrom(m_state["playerBagItemArray"], "stack_size", 0);
}

}  // namespace server
