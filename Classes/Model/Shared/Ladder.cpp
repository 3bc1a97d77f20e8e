/*
 * Rolls a ladder standing over to a new day and reads score ranges from JSON text, strictly in
 * `parse` and leniently in `parseBounds`.
 */
#include "Model/Shared/Ladder.h"

#include "Model/Shared/DailyReset.h"
#include "Util/Util.h"

bool LadderStanding::startNewDay() {
    if (!dayHasTurnedSince(m_UpdateTime, NewDay::afterMidnight)) return false;
    m_CompaignTimes = 0;
    m_CompaignTime = Util::getFormationTime(0, 0, true);
    // Moves the mark past midnight, so that a second call on the same day answers false and keeps
    // the battles fought since.
    m_UpdateTime = Util::getCurrentTime();
    return true;
}

std::optional<ScoreRange> ScoreRange::parse(std::string_view text) {
    const std::optional<JsonValue> bounds = JsonValue::tryParse(text);
    if (!bounds || !bounds->isArray() || bounds->size() != 2 || !(*bounds)[0].isInt() || !(*bounds)[1].isInt())
        return std::nullopt;
    return ScoreRange{(*bounds)[0].asInt(), (*bounds)[1].asInt()};
}

std::optional<ScoreRange> ScoreRange::parseBounds(std::string_view text) {
    const std::optional<JsonValue> bounds = JsonValue::tryParse(text);
    if (!bounds) return std::nullopt;
    return ScoreRange{(*bounds)[0].asInt(), (*bounds)[1].asInt()};
}
