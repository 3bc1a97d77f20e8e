/*
 * Reads model animation tables from JSON files on demand and keeps them by model name. Numeric ids
 * are turned into names first, so both forms of a call share one cache.
 */
#include "Manager/Resources/AnimationManager.h"

#include "Model/Battle/AnimationInfo.h"
#include "Util/Json.h"

namespace {

// Pads to at least three digits: 7 becomes "007", while 1234 stays "1234".
std::string modelKey(int modelId) {
    return fmt::format("{:03}", modelId);
}

}  // namespace

AnimationManager* AnimationManager::sharedInstance() {
    static AnimationManager instance;
    return &instance;
}

AnimationInfo* AnimationManager::getAnimationInfo(int modelId, int action, int direction) {
    return getAnimationInfo(modelKey(modelId), action, direction);
}

AnimationInfo* AnimationManager::getAnimationInfo(const std::string& name, int action, int direction) {
    if (!m_tables.contains(name)) loadAnimationInfo(name);
    const auto table = m_tables.find(name);
    if (table == m_tables.end()) return nullptr;
    // The entry key joins name, two-digit action and direction: "007", 2 and 1 give "007021". It
    // must equal the id that the entry itself reports.
    const auto entry = table->second.find(fmt::format("{}{:02}{}", name, action, direction));
    return entry == table->second.end() ? nullptr : entry->second.get();
}

int AnimationManager::getFrameCount(int modelId, int action, int direction) {
    return getFrameCount(modelKey(modelId), action, direction);
}

int AnimationManager::getFrameCount(const std::string& name, int action, int direction) {
    const AnimationInfo* info = getAnimationInfo(name, action, direction);
    return info ? info->getFrameCount() : 0;
}

void AnimationManager::loadAnimationInfo(int modelId) {
    loadAnimationInfo(modelKey(modelId));
}

void AnimationManager::loadAnimationInfo(const std::string& name) {
    const auto entries = JsonValue::tryParse(FileUtils::read("image/model/action_info/" + name + ".json").value_or(""));
    // Nothing is stored on failure, so a table loaded earlier survives a failed reload.
    if (!entries) return;
    Table table;
    for (const JsonValue& entry : *entries) {
        // Of two entries with the same id, the later one wins.
        if (AnimationInfo* info = AnimationInfo::create(entry)) table[info->getAnimationId()] = info;
    }
    m_tables[name] = std::move(table);
}
