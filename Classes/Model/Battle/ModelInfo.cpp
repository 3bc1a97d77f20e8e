/*
 * Gathers the frame times of a figure's actions into one map while its record is read, so that a
 * lookup needs only the action's number. The castellan's figure has no map and chooses between two
 * fields.
 */
#include "Model/Battle/ModelInfo.h"

int ModelInfo::getMillisOfAction(int action) const {
    const auto found = m_millisByAction.find(action);
    return found == m_millisByAction.end() ? 0 : found->second;
}

void ModelInfo::finishReading(const RecordSource& source) {
    const std::pair<int, const char*> unitKeys[] = {
        {m_StandActionId, "stand_action_unit"},
        {m_IdleActionId, "idle_action_unit"},
        {m_RunActionId, "run_action_unit"},
        {m_DieActionId, "die_action_unit"},
    };
    // Reading again must not keep the actions of an earlier source.
    m_millisByAction.clear();
    for (const auto& [action, key] : unitKeys) {
        // A row without the column leaves the action out of the map, and the lookup then answers
        // 0.
        if (!source.isRow() || source.has(key)) m_millisByAction[action] = source.integer(key);
    }
    // The lists come after the four fixed actions, so a number that occurs in both takes its time
    // from the list.
    m_AttackIdArray = readTimedActions(source.json("attack_action_ids"));
    m_SkillIdArray = readTimedActions(source.json("skill_action_ids"));
}

// The array alternates between an action's number and its milliseconds for each frame.
std::vector<int> ModelInfo::readTimedActions(const JsonValue& pairs) {
    std::vector<int> actions;
    if (!pairs.isArray()) return actions;
    // Steps over pairs: [20, 80, 21, 100] returns 20 and 21 and maps them to 80 and 100.
    for (int i = 0; i < pairs.size(); i += 2) {
        actions.push_back(pairs[i].asInt());
        m_millisByAction[actions.back()] = pairs[i + 1].asInt();
    }
    return actions;
}

int ModelCastellanInfo::getMillisOfAction(int action) const {
    switch (action) {
    case StandardAction::stand: return m_StandActionUnit;
    case StandardAction::run: return m_RunActionUnit;
    default: return 0;
    }
}
