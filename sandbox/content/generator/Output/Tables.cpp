// The rows `table` and `row`: the encrypted master database.

#define SQLITE_HAS_CODEC
#include <sqlite3.h>

#include "Output/Encoding.h"

namespace content {
namespace {

struct Column {
    std::string name;
    bool isText;
};

/// A value for each column of its table.
using Record = std::vector<std::variant<int, std::string>>;

struct Table {
    std::vector<Column> columns;
    /// The columns in which no two records are alike.
    std::vector<std::string> unique;
    /// By id, and in the order of the sources where ids are equal.
    std::multimap<int, Record> records;

    // True for a table without records. One shared id is enough to make it false, and `add` then
    // leaves out the primary key.
    bool idsAreDistinct() const {
        return std::ranges::all_of(records, [this](const auto& entry) { return records.count(entry.first) == 1; });
    }
};

// Owns one connection to an encrypted file. Copying is forbidden because two owners would close
// the same connection. Each failing SQLite call turns into an exception through `check`.
class Database {
public:
    Database(const std::string& path, const std::string& key) {
        check(sqlite3_open(path.c_str(), &m_connection));
        // The key must be set before anything else touches the database, as the first access
        // already needs it.
        check(sqlite3_key(m_connection, key.data(), int(key.size())));
        // The game reads with these codec settings.
        run("PRAGMA kdf_iter = 1; PRAGMA cipher_page_size = 4096; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
    }
    ~Database() { sqlite3_close(m_connection); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void run(const std::string& statement) {
        check(sqlite3_exec(m_connection, statement.c_str(), nullptr, nullptr, nullptr));
    }

    // Both lists are built with a leading comma that `substr(1)` cuts off: columns `id` and
    // `name:text` give `"id" INTEGER PRIMARY KEY,"name" TEXT` and `?,?` when the ids are distinct.
    // The table needs at least one column, since `substr` throws on an empty list.
    void add(const std::string& name, const Table& table) {
        std::string columns;
        std::string values;
        for (const Column& column : table.columns) {
            columns += fmt::format(",\"{}\" {}", column.name, column.isText ? "TEXT" : "INTEGER");
            // A query by id then decrypts a few pages instead of the whole table.
            if (column.name == "id" && table.idsAreDistinct()) columns += " PRIMARY KEY";
            values += ",?";
        }
        run(fmt::format("CREATE TABLE \"{}\" ({})", name, columns.substr(1)));
        sqlite3_stmt* insert = nullptr;
        check(sqlite3_prepare_v2(m_connection,
                                 fmt::format("INSERT INTO \"{}\" VALUES ({})", name, values.substr(1)).c_str(), -1,
                                 &insert, nullptr));
        // Finalizes the statement also when a check below throws; a connection with an open
        // statement would refuse to close.
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(insert, sqlite3_finalize);
        for (const auto& [id, record] : table.records) {
            int position = 0;
            for (const auto& value : record) {
                const auto* text = std::get_if<std::string>(&value);
                // SQLite counts parameters from 1, hence the increment before use. SQLITE_STATIC
                // means that the text is not copied; it stays valid because the records do not
                // change during the loop.
                check(text ? sqlite3_bind_text(insert, ++position, text->c_str(), -1, SQLITE_STATIC)
                           : sqlite3_bind_int(insert, ++position, std::get<int>(value)));
            }
            sqlite3_step(insert);
            // Resetting returns the error of the step before it, so a refused record, such as one
            // with a repeated key, is noticed here. It also readies the statement for the next
            // record, which binds every parameter anew.
            check(sqlite3_reset(insert));
        }
    }

private:
    // Must directly follow the call it judges, because the message is that of the connection's
    // latest failure.
    void check(int status) const {
        if (status != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(m_connection));
    }

    sqlite3* m_connection = nullptr;
};

class Tables : public Topic {
public:
    using Topic::Topic;

    // Tables are declared at once but rows are kept until `finish`, so a row may stand before its
    // table in the sources.
    bool read(const std::string& kind, Row& row) override {
        if (kind != "table" && kind != "row") return false;
        // Must come first, because both branches below take words from the row or move it away.
        m_recipe += row.spelling() + '\n';
        if (kind == "table") {
            declare(row);
        } else {
            m_rows.push_back(std::move(row));
        }
        return true;
    }

    void finish() override {
        // Without any `table` or `row` no database is written, and its key is not asked for.
        if (m_recipe.empty()) return;
        for (Row& row : m_rows) insert(row);
        // Asked for here and not in `read`, because the `setting` row may come after the tables.
        const std::string key = m_plan.setting("KEY_DATABASE_KEY");
        // The key is part of the recipe, so another key gives another recipe even if the rows are
        // the same. Moving the tables out means that `finish` can do its work just once.
        m_plan.jobs.push_back(
            {kPath, key + m_recipe, [key, tables = std::move(m_tables)] { return write(tables, key); }});
    }

private:
    static constexpr const char* kPath = "sql/data.sqlite";

    static Files write(const std::map<std::string, Table>& tables, const std::string& key) {
        return {{kPath, throughTemporaryFile([&](const std::string& path) {
                     // Destroyed when the lambda returns, so the file is closed before its content
                     // is fetched.
                     Database database(path, key);
                     // One transaction around all tables spares SQLite a transaction for each
                     // inserted record.
                     database.run("BEGIN");
                     for (const auto& [name, table] : tables) database.add(name, table);
                     database.run("COMMIT");
                 })}};
    }

    void declare(Row& row) {
        const std::string name = row.take("the table's name");
        if (!m_plan.claim("table " + name, row)) return;
        Table& table = m_tables[name];
        // Has to be taken before the loop, which treats every remaining word as a column.
        table.unique = splitText(row.takeOption("unique").value_or("id"), ',');
        // Runs at least once, so that a column is asked for even when none is given; `add` depends
        // on there being one.
        do {
            const auto parts = splitText(row.take("a column"), ':');
            if (parts.size() > 1 && parts[1] != "text") row.fail("a column is NAME or NAME:text");
            table.columns.push_back({parts[0], parts.size() > 1});
        } while (!row.words().empty());
    }

    // The record follows the order of the table's columns, whatever the order in the row. A column
    // that the row leaves out becomes an empty text or 0.
    void insert(Row& row) {
        const std::string name = row.take("the table's name");
        const auto found = m_tables.find(name);
        if (found == m_tables.end()) row.fail(fmt::format("there is no table \"{}\"", name));
        Table& table = found->second;
        Record record;
        std::string identity;
        int id = 0;
        for (const Column& column : table.columns) {
            const auto value = row.takeOption(column.name);
            // Only unique columns that the row really gives count. `id=5` in a table `items`
            // claims "row items id=5"; a row that gives none of them is not checked for
            // duplicates.
            if (value && std::ranges::count(table.unique, column.name) > 0)
                identity += fmt::format(" {}={}", column.name, *value);
            if (column.isText) {
                record.emplace_back(value.value_or(""));
            } else {
                record.emplace_back(row.toInteger(value.value_or("0")));
            }
            // Stays 0 in a table without an `id` column, whose records then keep the order of the
            // sources.
            if (column.name == "id") id = std::get<int>(record.back());
        }
        row.finish();
        if (!identity.empty() && !m_plan.claim("row " + name + identity, row)) return;
        table.records.emplace(id, std::move(record));
        // Integer division rounds down to the hundred: skill 1234 asks for resource 1200.
        if (name == "mst_skill_info") m_plan.resources["skill"].insert(std::to_string(id / 100 * 100));
        if (name.find("_model_") != name.npos) m_plan.resources["model"].insert(std::to_string(id));
    }

    std::map<std::string, Table> m_tables;
    std::vector<Row> m_rows;
    std::string m_recipe;
};

}  // namespace

std::unique_ptr<Topic> makeTables(Plan& plan) {
    return std::make_unique<Tables>(plan);
}

}  // namespace content
