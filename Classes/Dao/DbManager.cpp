#include "Dao/DbManager.h"

#include "Manager/CacheManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Util/Util.h"

#define SQLITE_HAS_CODEC  // declares sqlite3_key
#include <sqlcipher/sqlite3.h>

namespace {

constexpr const char* kPackagedDatabase = "sql/data.sqlite";
constexpr int kLastOutdatedVersion = 3030;

/// The default key derivation takes longer than a frame, and every query pays for one. So does reading the schema,
/// which at the codec's default of 1 KiB a page is spread over three times as many pages to read and decrypt. The
/// content generator and the stand-in server write and read the file with the same settings; a copy written with
/// others reads as no version, and is replaced.
constexpr const char* kCodecSettings = "PRAGMA kdf_iter = 1; PRAGMA cipher_page_size = 4096;";

/// A prepared statement with its connection. One that could not be prepared has no rows.
class Query {
public:
    Query(DbManager::Connection connection, const std::string& sql) : m_connection(std::move(connection)) {
        if (m_connection) sqlite3_prepare_v2(m_connection.get(), sql.c_str(), -1, &m_statement, nullptr);
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    ~Query() { sqlite3_finalize(m_statement); }

    bool nextRow() { return m_statement && sqlite3_step(m_statement) == SQLITE_ROW; }
    DbRow row() const { return DbManager::convertResultToDictionary(m_statement); }
    int firstColumn() const { return sqlite3_column_int(m_statement, 0); }

private:
    DbManager::Connection m_connection;
    sqlite3_stmt* m_statement = nullptr;
};

}  // namespace

DbManager::DbManager() : m_path(FileUtils::getWritablePath() + "data.sqlite") {
    logInfo("m_pDbPath: {}", m_path);
}

DbManager* DbManager::sharedInstance() {
    static DbManager instance;
    return &instance;
}

bool DbManager::initTables() {
    // The screen offers to try again, and the preloaded tables load once: from no database they would stay empty.
    if (installedVersion() <= kLastOutdatedVersion && !installPackagedCopy()) return false;
    CacheManager::sharedInstance()->initAllInfo();
    return true;
}

int DbManager::installedVersion() const {
    if (!FileUtils::exists(m_path)) return 0;
    logInfo("m_pDbPath: isFileExist true");
    int version = 0;
    for (const DbRow& row : queryRows("SELECT * FROM mst_db_info")) {
        if (row.has("version")) version = row.getInt("version");
    }
    return version;
}

bool DbManager::installPackagedCopy() const {
    // A copy that was broken off could still show its version, and would then be kept.
    const std::string draft = m_path + ".new";
    if (Util::copyFile(draft, kPackagedDatabase) && std::rename(draft.c_str(), m_path.c_str()) == 0) return true;
    logError("Copy sqlite Failed...");
    Util::deleteFile(draft);
    Util::deleteFile(m_path);
    return false;
}

DbManager::Connection DbManager::createDbConnect() const {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(m_path.c_str(), &handle);
    Connection connection(handle, sqlite3_close);
    if (result != SQLITE_OK) {
        logError("Db Open Failed: {}", m_path);
        connection.reset();
        return connection;
    }
    // A wrong key shows as statements that fail. The key is a setting, so that none is built into the program.
    const std::string key = PreferenceManager::sharedInstance()->getDatabaseKey();
    sqlite3_key(handle, key.data(), static_cast<int>(key.size()));
    sqlite3_exec(handle, kCodecSettings, nullptr, nullptr, nullptr);
    return connection;
}

DbRow DbManager::convertResultToDictionary(sqlite3_stmt* statement) {
    DbRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const char* name = sqlite3_column_name(statement, column);
        const int type = sqlite3_column_type(statement, column);
        if (type == SQLITE_INTEGER) {
            row.set(name, sqlite3_column_int(statement, column));
        } else if (type == SQLITE_TEXT) {
            row.set(name, std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column))));
        }
    }
    return row;
}

std::optional<DbRow> DbManager::queryRow(const std::string& sql) const {
    Query query(createDbConnect(), sql);
    if (!query.nextRow()) return std::nullopt;
    return query.row();
}

std::vector<DbRow> DbManager::queryRows(const std::string& sql) const {
    Query query(createDbConnect(), sql);
    std::vector<DbRow> rows;
    while (query.nextRow()) rows.push_back(query.row());
    return rows;
}

std::optional<int> DbManager::queryScalar(const std::string& sql) const {
    Query query(createDbConnect(), sql);
    if (!query.nextRow()) return std::nullopt;
    return query.firstColumn();
}
