#pragma once

#include "sandbox/server/Values.h"

namespace server {

/// One table of the master database: its rows as JSON objects, in stored order.
class Table {
public:
    /// Columns and the numbers that they must hold: `{{"top_mission_id", 2}, {"grade", 1}}`.
    using Match = std::initializer_list<std::pair<const char*, int>>;

    Table(std::string name, std::vector<Value> rows) : m_name(std::move(name)), m_rows(std::move(rows)) {}

    const std::vector<Value>& rows() const { return m_rows; }
    std::vector<Value> where(Match match) const;
    /// The first row that matches, or null.
    const Value* find(Match match) const;
    /// The same, but a request for a row that is not there is refused.
    const Value& row(Match match) const;
    const Value& row(int id) const { return row({{"id", id}}); }

private:
    std::string m_name;
    std::vector<Value> m_rows;
};

/// Opens the game's package, from which the two functions below read. Throws if it has no configuration.
void openPackage(const std::string& contentDir);

/// The table of that name, such as "mst_item_info". One that the database lacks is empty.
const Table& master(const std::string& name);
/// A value of the game's "game.plist", or the empty text.
std::string configuration(const std::string& key);

}  // namespace server
