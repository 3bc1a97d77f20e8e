/*
 * Keeps a player's state as JSON and gives access to the records in its arrays. Handlers look a
 * record up by one numeric field, and choose between null, a refusal or a new record when it is
 * absent.
 */
#include "sandbox/server/Player.h"

#include "sandbox/server/Refusal.h"
#include "sandbox/server/World.h"

namespace server {

Player::Player(int id, PlayerKind kind, std::string account) : m_id(id), m_kind(kind), m_account(std::move(account)) {}

// Reads the shape that save() writes. The kind is stored as its number, so renumbering PlayerKind
// would change the meaning of saved players.
Player::Player(const Value& saved)
    : m_id(saved["id"].asInt()), m_kind(static_cast<PlayerKind>(saved["kind"].asInt())),
      m_account(saved["account"].asString()), m_state(saved["state"]), m_notes(saved["notes"]) {}

Value Player::save() const {
    return object({{"id", m_id},
                   {"kind", static_cast<int>(m_kind)},
                   {"account", m_account},
                   {"state", m_state},
                   {"notes", m_notes}});
}

// Reads 0 while the state has no "PlayerInfo".
int Player::level() const {
    return m_state["PlayerInfo"]["player_level"].asInt();
}

std::string Player::name() const {
    return m_state["PlayerInfo"]["player_name"].asString();
}

int Player::guildId() const {
    return m_state["playerGuildInfo"]["guild_id"].asInt();
}

std::vector<int> Player::formation() const {
    return toInts(m_state["PlayerInfo"]["fight_formation"]);
}

// Overwrites an id or player_id already in the fields.
Value Player::newRecord(Value fields) const {
    fields["id"] = nextId();
    fields["player_id"] = m_id;
    return fields;
}

Value* Player::find(const std::string& array, const std::string& key, int value) {
    // Indexing a missing member would create it, so membership is checked first and a search
    // leaves the state unchanged.
    return m_state.isMember(array) ? findIn(m_state[array], key, value) : nullptr;
}

Value& Player::get(const std::string& array, const std::string& key, int value) {
    Value* record = find(array, key, value);
    if (!record) throw Refusal(fmt::format("{} has no record with {}={}", array, key, value));
    return *record;
}

// With key "hero_id" and value 7, the first call appends a record with a fresh id and hero_id 7,
// and the next call returns that same record. The array is created when missing.
Value& Player::ensure(const std::string& array, const std::string& key, int value) {
    if (Value* record = find(array, key, value)) return *record;
    Value& added = m_state[array].append(newRecord());
    added[key] = value;
    return added;
}

}  // namespace server
