/*
 * Picks a mission's music and finishes two records once their plain fields have been read.
 */
#include "Model/Mode/MissionRecords.h"

#include "Util/Util.h"

std::string MissionInfo::getBackgroundMusic() const {
    if (m_BackgroundMusic.empty()) return {};
    return m_BackgroundMusic[Util::rand(0, static_cast<int>(m_BackgroundMusic.size()))];
}

void MissionMonsterInfo::finishReading(const RecordSource&) {
    m_CurrentSecond = static_cast<float>(m_RefreshStepSecond);
}

void DropMapInfo::finishReading(const RecordSource& source) {
    m_MissionMap.clear();
    for (const JsonValue& mission : source.json("drop_map")) {
        // Zeros and entries that are not integers are skipped: [3, 0, "x", 7] leaves 3 and 7.
        if (mission.isInt() && mission.asInt() != 0) m_MissionMap.push_back(mission.asInt());
    }
}
