/*
 * Keeps the list of remembered accounts as one JSON array in the settings, and their passwords in
 * a map in memory. The list is not cached: a change reads the whole of it, edits it and writes it
 * back. A default user of 0 means that none is chosen.
 */
#include "Scene/Start/Account/RememberedLogins.h"

#include "Manager/Preferences/PreferenceManager.h"
#include "Util/Json.h"

namespace logins {
namespace {

PreferenceManager* settings() {
    return PreferenceManager::sharedInstance();
}

std::map<std::string, std::string>& passwords() {
    static std::map<std::string, std::string> byName;
    return byName;
}

void save(const std::vector<RememberedLogin>& entries) {
    JsonValue array = JsonValue::array();
    for (const RememberedLogin& entry : entries) {
        array.append(
            JsonValue::object().set("user_id", entry.userId).set("type", entry.type).set("login_name", entry.name));
    }
    settings()->setLoginInfoArray(array.toString());
}

}  // namespace

std::vector<RememberedLogin> all() {
    std::vector<RememberedLogin> entries;
    for (const JsonValue& entry : JsonValue::parse(settings()->getLoginInfoArray())) {
        entries.push_back({entry["user_id"].asInt(), entry["type"].asInt(), entry["login_name"].asString()});
    }
    return entries;
}

std::vector<RememberedLogin> defaultFirst() {
    std::vector<RememberedLogin> entries = all();
    const int defaultUser = settings()->getDefaultUser();
    // A plain partition could shuffle the accounts that are not the default.
    std::ranges::stable_partition(entries, [&](const RememberedLogin& entry) { return entry.userId == defaultUser; });
    return entries;
}

std::optional<RememberedLogin> chooseDefault() {
    const std::vector<RememberedLogin> entries = defaultFirst();
    if (entries.empty()) return std::nullopt;
    // With accounts 7 and 9 saved, default 0 becomes 7 and 7 is returned; default 9 has been moved
    // to the front and is returned; default 5 matches neither, so the front is still 7 and the
    // result is nothing.
    if (settings()->getDefaultUser() == 0) settings()->setDefaultUser(entries.front().userId);
    if (entries.front().userId != settings()->getDefaultUser()) return std::nullopt;
    return entries.front();
}

bool has(const std::string& name) {
    return std::ranges::count(all(), name, &RememberedLogin::name) > 0;
}

void append(int userId, const std::string& name) {
    std::vector<RememberedLogin> entries = all();
    entries.push_back({.userId = userId, .name = name});
    save(entries);
}

void remove(int userId) {
    std::vector<RememberedLogin> entries = all();
    // Passwords are filed by name, and the name is known only from the entry, so this must run
    // before the entry is erased.
    for (const RememberedLogin& entry : entries) {
        if (entry.userId == userId) passwords().erase(entry.name);
    }
    std::erase_if(entries, [&](const RememberedLogin& entry) { return entry.userId == userId; });
    save(entries);
    // The removed account is no longer in entries here, so the front is one that remains; an empty
    // list resets the default to 0.
    if (settings()->getDefaultUser() == userId)
        settings()->setDefaultUser(entries.empty() ? 0 : entries.front().userId);
}

void keepPassword(const std::string& name, const std::string& password) {
    passwords()[name] = password;
}

std::string passwordOf(const std::string& name) {
    const auto found = passwords().find(name);
    return found == passwords().end() ? "" : found->second;
}

}  // namespace logins
