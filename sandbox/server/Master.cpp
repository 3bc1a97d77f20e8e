/*
 * Reads the game's configuration and its master database, and serves both from one shared package.
 * Opening the package loads the configuration at once, while a table is read when master() is
 * first asked for it and then kept. Reopening drops the kept tables, and with them the references
 * and row pointers that callers hold.
 */
#include "sandbox/server/Master.h"

#include "sandbox/server/Refusal.h"

#include <pugixml.hpp>
#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC
#endif
#include <sqlite3.h>

namespace server {
namespace {

struct Package {
    std::map<std::string, std::string> configuration;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database{nullptr, sqlite3_close};
    std::map<std::string, Table> tables;
};

Package package;

// In a plist each key element is followed by its value, so the value is the next sibling. For a
// value without text of its own, such as a nested dict, the result is empty.
std::map<std::string, std::string> readConfiguration(const std::string& path) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str()))
        throw std::runtime_error(fmt::format("cannot read {}; generate the content first", path));
    std::map<std::string, std::string> values;
    for (const pugi::xml_node key : document.child("plist").child("dict").children("key"))
        values[key.child_value()] = key.next_sibling().child_value();
    return values;
}

void openDatabase(const std::string& path) {
    sqlite3* database = nullptr;
    const int outcome = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    package.database.reset(database);
    // SQLite can hand out a connection even when opening fails, so it is already owned here and
    // this reset closes it. Without a database readRows() finds no rows, and the tables are empty.
    if (outcome != SQLITE_OK) return package.database.reset();
    const std::string key = configuration("KEY_DATABASE_KEY");
    // The key has to be set before anything is read from the file, and the cipher settings have to
    // follow it.
    sqlite3_key(database, key.data(), static_cast<int>(key.size()));
    // The settings of the game's own connections.
    sqlite3_exec(database, "PRAGMA kdf_iter = 1; PRAGMA cipher_page_size = 4096;", nullptr, nullptr, nullptr);
}

// Columns that are neither integer nor text, NULL among them, are left out of the object.
Value readRow(sqlite3_stmt* statement) {
    Value row(Json::objectValue);
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const char* name = sqlite3_column_name(statement, column);
        const int type = sqlite3_column_type(statement, column);
        if (type == SQLITE_INTEGER) row[name] = sqlite3_column_int(statement, column);
        if (type == SQLITE_TEXT) row[name] = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    }
    return row;
}

// A table that cannot be queried leaves the statement null: the loop is skipped, finalizing null
// does nothing, and the result is empty.
std::vector<Value> readRows(const std::string& table) {
    std::vector<Value> rows;
    sqlite3_stmt* statement = nullptr;
    if (!package.database) return rows;
    sqlite3_prepare_v2(package.database.get(), ("SELECT * FROM " + table).c_str(), -1, &statement, nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) rows.push_back(readRow(statement));
    sqlite3_finalize(statement);
    return rows;
}

// A column missing from the row reads as 0, so {"grade", 0} also matches a row whose grade is
// NULL. An empty match accepts every row.
bool matches(const Value& row, Table::Match match) {
    return std::all_of(match.begin(), match.end(),
                       [&](const auto& column) { return row[column.first].asInt() == column.second; });
}

}  // namespace

// Returns copies, unlike find() and row(), which point into the table.
std::vector<Value> Table::where(Match match) const {
    std::vector<Value> found;
    for (const Value& row : m_rows) {
        if (matches(row, match)) found.push_back(row);
    }
    return found;
}

const Value* Table::find(Match match) const {
    for (const Value& row : m_rows) {
        if (matches(row, match)) return &row;
    }
    return nullptr;
}

const Value& Table::row(Match match) const {
    if (const Value* found = find(match)) return *found;
    std::string wanted;
    for (const auto& [column, value] : match) wanted += fmt::format(" {}={}", column, value);
    throw Refusal(fmt::format("{} has no row with{}", m_name, wanted));
}

void openPackage(const std::string& contentDir) {
    // The configuration must be read before the database is opened, because the database key comes
    // from it.
    const std::string folder = contentDir + "/package/ResourcesGame/";
    package.configuration = readConfiguration(folder + "game.plist");
    package.tables.clear();
    openDatabase(folder + "sql/data.sqlite");
}

// Empty results are kept as well. Adding a table to the map does not move the others, so earlier
// references stay valid.
const Table& master(const std::string& name) {
    if (!package.tables.contains(name)) package.tables.emplace(name, Table(name, readRows(name)));
    return package.tables.at(name);
}

std::string configuration(const std::string& key) {
    const auto found = package.configuration.find(key);
    return found == package.configuration.end() ? "" : found->second;
}

}  // namespace server
