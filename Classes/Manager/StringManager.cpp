/*
 * Loads the text table once and looks texts up by key. `tr` goes through `getString`, which relies
 * on `findString` and alone reports a missing key.
 */
#include "Manager/StringManager.h"

#include "Prelude.h"

StringManager::StringManager() {
    // A table that cannot be loaded counts as empty.
    const Plist table = Plist::load("string/string.plist").value_or(Plist());
    for (const auto& [key, text] : table.members()) m_texts[key] = text.asString();
}

StringManager* StringManager::sharedInstance() {
    static StringManager instance;
    return &instance;
}

const std::string& StringManager::getString(std::string_view key) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string empty;
    if (const std::string* text = findString(key)) return *text;
    reportMissing("text", key);
    return empty;
}

const std::string* StringManager::findString(std::string_view key) const {
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? nullptr : &found->second;
}

std::string tr(std::string_view key) {
    return StringManager::sharedInstance()->getString(key);
}
