#include "support/GameFixture.h"

#include "Dao/DbManager.h"
#include "Manager/CacheManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Resources/Assets.h"
#include "Scene/Guide/ScreenServiceDisplay.h"
#include "Scene/Transition/ScreenFlow.h"
#include "support/BuildPaths.h"

#include <sqlcipher/sqlite3.h>

namespace {

constexpr const char* kOwnResources = "resources/";

/// The services show on the screens and switch them, as in the game.
ScreenServiceDisplay screenDisplay;
ScreenFlow screenFlow;

std::string sqlLiteral(const DbRow::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    const std::unique_ptr<char, void (*)(void*)> quoted(sqlite3_mprintf("%Q", std::get<std::string>(value).c_str()),
                                                        sqlite3_free);
    return quoted.get();
}

bool execute(const DbManager::Connection& connection, const std::string& sql) {
    return sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

BareGameFixture::BareGameFixture() {
    FileUtils::setWritablePath(m_folder.path() + "writable");
    FileUtils::setSearchPaths({m_folder.path() + kOwnResources, FileUtils::getWritablePath() + "ResourcesGame"});
    Settings::reload();
    Settings::setString("KEY_DATABASE_KEY", "5f1c8e07b2d4a6c3");
    setClock(kNow);
    Random::setRunSeed(0);
    setMissingListener([this](std::string_view kind, std::string_view name) {
        m_missing.push_back(fmt::format("{} {}", kind, name));
    });
    ServiceDisplay::install(&screenDisplay);
    SceneFlow::install(&screenFlow);
}

BareGameFixture::~BareGameFixture() {
    SceneFlow::install(nullptr);
    ServiceDisplay::install(nullptr);
    setMissingListener({});
    ReleasePool::drain();
}

void BareGameFixture::addRows(const std::string& table, const std::vector<Columns>& rows) {
    const DbManager::Connection connection = DbManager::sharedInstance()->createDbConnect();
    execute(connection, fmt::format("PRAGMA synchronous = OFF; BEGIN; CREATE TABLE IF NOT EXISTS {} (id)", table));
    for (const Columns& row : rows) {
        std::string names;
        std::string values;
        for (const auto& [name, value] : row) {
            execute(connection, fmt::format("ALTER TABLE {} ADD \"{}\"", table, name));  // fails where it exists
            const char* separator = names.empty() ? "" : ", ";
            names += fmt::format("{}\"{}\"", separator, name);
            values += separator + sqlLiteral(value);
        }
        EXPECT_TRUE(
            execute(connection, fmt::format("INSERT OR REPLACE INTO {} ({}) VALUES ({})", table, names, values)))
            << sqlite3_errmsg(connection.get());
    }
    execute(connection, "COMMIT");
}

void BareGameFixture::preloadCache() {
    CacheManager::sharedInstance()->initAllInfo();
}

std::string BareGameFixture::writeResource(const std::string& name, std::string_view bytes) const {
    return m_folder.write(kOwnResources + name, bytes);
}

void BareGameFixture::writeTexts(const std::map<std::string, std::string>& texts) const {
    std::string members;
    for (const auto& [key, text] : texts) members += fmt::format("<key>{}</key><string>{}</string>", key, text);
    writeResource("string/string.plist", fmt::format("<plist><dict>{}</dict></plist>", members));
}

void BareGameFixture::setClock(int epochSecond) {
    Clock::freeze(std::int64_t{epochSecond} * 1000);
}

void BareGameFixture::useSampleContent() const {
    FileUtils::setPackageRoot(BuildPaths::contentDir() + "/package");
    FileUtils::setSearchPaths({m_folder.path() + kOwnResources, "ResourcesGame", "ResourcesGame/script",
                               FileUtils::getWritablePath() + "ResourcesGame"});
    PreferenceManager::sharedInstance()->initGameInfo();
    CacheManager::sharedInstance()->initGameInfo();
    DbManager::sharedInstance()->initTables();
    assets::useTextureKey();
}
