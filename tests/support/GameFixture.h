#pragma once

#include "Prelude.h"
#include "Util/DbRow.h"
#include "Util/Json.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

/// The game's services without any content: a fresh writable folder, a stopped clock, a seeded random source and an
/// empty master database. A test adds the rows and texts that it needs.
class BareGameFixture : public testing::Test {
protected:
    /// Wednesday 2030-01-02, 12:00 in the game's time zone.
    static constexpr int kNow = 1893556800;
    static constexpr int kMidnight = kNow - 12 * 3600;

    using Columns = std::map<std::string, DbRow::Value>;

    BareGameFixture();
    ~BareGameFixture() override;

    /// Appends master rows, making the table and its columns as needed. The cache keeps what it has already read.
    static void addRows(const std::string& table, const std::vector<Columns>& rows);
    static void addRow(const std::string& table, const Columns& row) { addRows(table, {row}); }
    /// Loads the tables that are only ever preloaded; call it after adding their rows.
    static void preloadCache();

    /// Writes a file that is found before any packaged one, and gives its full path.
    std::string writeResource(const std::string& name, std::string_view bytes) const;
    /// Replaces the text table, which is read on first use. The texts must not hold XML's special characters.
    void writeTexts(const std::map<std::string, std::string>& texts) const;

    /// Goes over to the generated sample content, as `GameFixture` describes it.
    void useSampleContent() const;

    static void setClock(int epochSecond);

    /// A record from JSON text: `fromJson<PlayerItem>(R"({"item_id": 5, "item_count": 2})")`.
    template <class Kind>
    static Kind* fromJson(std::string_view text) {
        const std::optional<JsonValue> object = JsonValue::tryParse(text);
        EXPECT_TRUE(object) << "not JSON: " << text;
        return Kind::create(object.value_or(JsonValue()));
    }

    TempDir m_folder;
    /// What the game has needed and lacked so far, as "text STRING_X".
    std::vector<std::string> m_missing;
};

/// The game's services on the generated sample content, as after the intro: the configuration is in the settings, the
/// master database is installed and the cache is preloaded.
class GameFixture : public BareGameFixture {
protected:
    GameFixture() { useSampleContent(); }
};
