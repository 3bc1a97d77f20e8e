/*
 * Keeps settings as texts in one process-wide table, loaded from a property list on first use and
 * written back whole after a change. Getters look at the overrides first, then at the table, and
 * parse the text at the call; the typed setters turn their value into text and meet in setString.
 * Access to the table first checks which file it belongs to, so a changed writable folder brings
 * in that folder's values.
 */
#include "engine/Io/Settings.h"

#include "engine/Base/Log.h"
#include "engine/Io/FileUtils.h"
#include "engine/Io/Plist.h"

#include <charconv>
#include <sstream>

#include <pugixml.hpp>

namespace engine {
namespace {

/// The values as texts, tied to the file that they came from.
class Store {
public:
    static Store& instance() {
        static auto* const store = new Store;
        return *store;
    }

    // The pointer leads into one of the maps, so it holds only until the table is reread; the
    // getters parse or copy at once. Null means absent, which differs from an empty text.
    const std::string* find(const std::string& key) {
        if (const auto found = overrides.find(key); found != overrides.end()) return &found->second;
        follow();
        const auto found = m_values.find(key);
        return found == m_values.end() ? nullptr : &found->second;
    }

    void set(const std::string& key, const std::string& value) {
        follow();
        const auto [entry, isNew] = m_values.try_emplace(key, value);
        // An equal value skips the write, unless the last write failed: then m_saved is false and
        // setting the same value again retries it.
        if (!isNew && entry->second == value && m_saved) return;
        entry->second = value;
        save();
    }

    // The path built in follow ends in a file name, so it cannot equal an empty m_file and the
    // next access rereads.
    void forget() { m_file.clear(); }

    std::map<std::string, std::string> overrides;

private:
    /// Reads the file of the current writable folder, unless it has been read.
    void follow() {
        const std::string file = FileUtils::getWritablePath() + "settings.plist";
        if (file == m_file) return;
        // Noted before loading, so a missing file is looked for once and then counts as an empty
        // table.
        m_file = file;
        m_values.clear();
        if (const auto list = FileUtils::exists(file) ? Plist::load(file) : std::nullopt) {
            for (const auto& [key, value] : list->members()) m_values[key] = value.asString();
        }
    }

    void save() {
        pugi::xml_document document;
        pugi::xml_node dictionary = document.append_child("plist").append_child("dict");
        for (const auto& [key, value] : m_values) {
            dictionary.append_child("key").text() = key.c_str();
            dictionary.append_child("string").text() = value.c_str();
        }
        std::ostringstream xml;
        document.save(xml, "  ");
        m_saved = FileUtils::writeAtomically(m_file, xml.str());
    }

    std::string m_file;
    std::map<std::string, std::string> m_values;
    bool m_saved = true;
};

template <class Number>
Number getNumber(const std::string& key, Number fallback) {
    if (const std::string* text = Store::instance().find(key)) {
        // from_chars leaves its target alone when nothing parses or the number is out of range, so
        // the fallback survives: with fallback 7, "abc" gives 7 and "12px" gives 12.
        std::from_chars(text->data(), text->data() + text->size(), fallback);
    }
    return fallback;
}

}  // namespace

int Settings::getInt(const std::string& key, int fallback) {
    return getNumber(key, fallback);
}

float Settings::getFloat(const std::string& key, float fallback) {
    return getNumber(key, fallback);
}

bool Settings::getBool(const std::string& key, bool fallback) {
    const std::string* text = Store::instance().find(key);
    // The fallback serves absent keys only; a stored "1" or "True" reads as false.
    return text ? *text == "true" : fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) {
    const std::string* text = Store::instance().find(key);
    return text ? *text : fallback;
}

void Settings::setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void Settings::setFloat(const std::string& key, float value) {
    setString(key, fmt::format("{}", value));
}

void Settings::setBool(const std::string& key, bool value) {
    setString(key, value ? "true" : "false");
}

void Settings::setString(const std::string& key, const std::string& value) {
    Store::instance().set(key, value);
}

void Settings::setOverride(const std::string& key, const std::string& value) {
    Store::instance().overrides[key] = value;
}

void Settings::reload() {
    Store::instance().forget();
}

}  // namespace engine
