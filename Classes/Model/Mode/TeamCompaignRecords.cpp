#include "Model/Mode/TeamCompaignRecords.h"

std::vector<int> PlayerTeamCompaign::getFormation(int round) const {
    switch (round) {
    case 1: return m_Formation1;
    case 2: return m_Formation2;
    case 3: return m_Formation3;
    default: return {};
    }
}

void PlayerTeamCompaign::finishReading(const RecordSource& source) {
    LadderStanding::finishReading(source);
    // Unlike the guild campaign's, the team record's two times are read as plain numbers.
    m_CompaignTime = source.integer("compaign_time");
    m_UpdateTime = source.integer("update_time");
}
