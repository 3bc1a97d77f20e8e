// The rows `text` and `setting`: the text table and the configuration.

#include "Output/Encoding.h"

namespace content {
namespace {

class Texts : public Topic {
public:
    using Topic::Topic;

    bool read(const std::string& kind, Row& row) override {
        if (kind != "text" && kind != "setting") return false;
        const std::string key = row.take("the key");
        const std::string value = row.take("the text");
        row.finish();
        // The kind is part of the claim, so a text and a setting may share a key. A refused row
        // leaves the earlier value in place.
        if (m_plan.claim(kind + ' ' + key, row)) (kind == "text" ? m_texts : m_plan.settings)[key] = value;
        return true;
    }

    // Both lists are written even if they are empty. The settings are copied here, so a setting
    // stored later would be missing from the file.
    void finish() override {
        addList("string/string.plist", m_texts);
        addList("game.plist", m_plan.settings);
    }

private:
    void addList(const std::string& path, const std::map<std::string, std::string>& entries) {
        // An explicit object, so that no entries give an empty dictionary and not null.
        Json::Value list(Json::objectValue);
        for (const auto& [key, value] : entries) list[key] = value;
        m_plan.jobs.push_back(fixedFile(path, toPlist(list)));
    }

    std::map<std::string, std::string> m_texts;
};

}  // namespace

std::unique_ptr<Topic> makeTexts(Plan& plan) {
    return std::make_unique<Texts>(plan);
}

}  // namespace content
