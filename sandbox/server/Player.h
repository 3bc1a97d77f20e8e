#pragma once

#include "sandbox/server/Values.h"

namespace server {

enum class PlayerKind {
    /// An account that starts from nothing.
    newcomer,
    /// An account past the tutorial, with every feature open and enough of everything.
    veteran,
    /// One of the seeded players whom nobody logs in as: rivals, friends and guild members.
    resident,
};

/// The balances of "PlayerInfo".
enum class Currency { coin, diamond, energy, summon, reputation };

/// A player's "gender".
inline constexpr int kMale = 1;
inline constexpr int kFemale = 2;

/// What a bag slot holds, and the kind of goods in most master rows.
enum class GoodsKind { item = 1, equipment = 2 };

/// One player. The state is JSON under the keys of the start reply, and a handler changes it in place: whatever
/// changed during a request is added to its reply. References to records stay good while records are only added.
class Player {
public:
    Player(int id, PlayerKind kind, std::string account);
    explicit Player(const Value& saved);
    Value save() const;

    int id() const { return m_id; }
    PlayerKind kind() const { return m_kind; }
    bool isNewcomer() const { return m_kind == PlayerKind::newcomer; }
    bool isVeteran() const { return m_kind == PlayerKind::veteran; }
    bool isResident() const { return m_kind == PlayerKind::resident; }
    /// Empty for a resident.
    const std::string& account() const { return m_account; }

    // ---- State ----

    Value& state() { return m_state; }
    /// One record or array of the state, such as `player["playerManorBuild"]`.
    Value& operator[](const std::string& key) { return m_state[key]; }
    /// What the server remembers about the player and does not send by itself.
    Value& notes() { return m_notes; }

    Value& info() { return m_state["PlayerInfo"]; }
    int level() const;
    std::string name() const;
    /// 0 without a guild.
    int guildId() const;

    /// `fields` with a fresh "id" and this player's "player_id".
    Value newRecord(Value fields = {}) const;
    /// The record of the array whose `key` is `value`. `find` gives null if there is none, `get` refuses the request,
    /// and `ensure` adds a new record.
    Value* find(const std::string& array, const std::string& key, int value);
    Value& get(const std::string& array, const std::string& key, int value);
    Value& ensure(const std::string& array, const std::string& key, int value);

    // ---- Charging and granting. A charge that the player cannot meet refuses the request. ----

    int balance(Currency currency) const;
    void charge(Currency currency, int amount);
    /// All that was ever charged of it.
    int spent(Currency currency) const;
    void grant(Currency currency, int amount);
    /// Adds one point of energy for each period that has passed, as the game does between replies.
    void regenerateEnergy();

    /// Experience is a running total; the level follows it, and the castellan's level follows the player's.
    void grantExp(int exp);
    void setLevel(int level);

    int itemCount(int itemId);
    /// These keep the item's bag slot in step, and give its "playerItem" record. The bag is never too full.
    /// Items 17, 18 and 19 are coins, diamonds and summons: they change the balance, and their record stays empty.
    Value& setItemCount(int itemId, int count);
    Value& grantItem(int itemId, int count);
    Value& chargeItem(int itemId, int count);
    /// Grants "item_id_1" x "item_count_1" and so on, as the reward tables have them.
    void grantItemsOf(const Value& row);
    void grantGoods(GoodsKind kind, int id, int count);

    /// A new piece of that template, lying in the bag.
    Value& grantEquipment(int equipmentId);
    Value& equipment(int id) { return get("playerEquipmentArray", "id", id); }
    /// A piece has a bag slot only while no hero wears it.
    void setInBag(const Value& piece, bool inBag);
    void removeEquipment(int id);

    /// A new hero made from that row of "mst_monster_info".
    Value& grantHero(int monsterId, int level = 1);
    Value& hero(int id) { return get("playerHeroArray", "id", id); }
    /// A hero can fill the player's level, but never passes it.
    void grantHeroExp(Value& hero, int exp) const;
    /// The ids of the heroes who go into battle.
    std::vector<int> formation() const;

    /// Counts towards every unclaimed daily task of that "type2".
    void advanceDailyTasks(int type2, int steps = 1);
    /// Marks as done the main tasks of that "task_type" whose "level" is `target`.
    void reachMainTask(int taskType, int target);

    /// Drops the items and bag slots that have run out, once a reply has reported them.
    void dropEmptyRecords();

private:
    void setBagSlot(GoodsKind kind, int realId, const Value& looks, int stackSize);

    int m_id;
    PlayerKind m_kind;
    std::string m_account;
    Value m_state{Json::objectValue};
    Value m_notes{Json::objectValue};
};

}  // namespace server
