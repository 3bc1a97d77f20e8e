/*
 * Fills the two dungeon events from the parsed text of their definitions, building a record for
 * each dungeon or grade.
 */
#include "Model/Activity/DungeonEvents.h"

#include "Util/StringUtil.h"

void ActivityDungeonParams::initParams() {
    m_TaskVector = recordsOf<ActivityDungeonTask>(parsedParams()["dungeonList"]);
}

bool ActivityDungeonSetCell::initWithJson(const JsonValue& object) {
    for (const JsonValue& combination : object["reward"]) {
        // Each combination is itself a list of rewards; an element that is no array is skipped.
        if (combination.isArray()) m_RewardPoolSet.push_back(recordsOf<RewardModel>(combination));
    }
    return IntegerRecord::initWithJson(object);
}

void ActivityDungeon2Params::initParams() {
    const JsonValue params = parsedParams();
    for (const JsonValue& weekday : params["effectWeek"]) {
        if (weekday.isInt()) m_EffectWeek.insert(weekday.asInt());
    }
    const JsonValue cells = params["dungeonSet"];
    for (const std::string& grade : cells.keys()) {
        // Object keys are text in JSON, so the grade is converted to serve as a number key.
        m_DungeonSetMap[StringUtil::toInt(grade)] = ActivityDungeonSetCell::create(cells[grade]);
    }
}
