#pragma once

#include "Util/DbRow.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// Installs the encrypted master database and runs queries on it, each on a connection of its own.
/// A query that fails has no rows. Main thread only.
class DbManager {
public:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    static DbManager* sharedInstance();

    /// Puts the packaged database in place of a missing or outdated one, then preloads the cache. False, with
    /// nothing preloaded, when it could not be put there.
    bool initTables();

    /// A keyed connection, or null when the file cannot be opened.
    Connection createDbConnect() const;
    /// The integer and text columns of the statement's current row.
    static DbRow convertResultToDictionary(sqlite3_stmt* statement);

    std::optional<DbRow> queryRow(const std::string& sql) const;
    std::vector<DbRow> queryRows(const std::string& sql) const;
    /// The first column of the first row.
    std::optional<int> queryScalar(const std::string& sql) const;

private:
    DbManager();

    int installedVersion() const;
    bool installPackagedCopy() const;

    const std::string m_path;
};
