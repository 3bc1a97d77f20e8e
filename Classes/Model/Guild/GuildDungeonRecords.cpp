#include "Model/Guild/GuildDungeonRecords.h"

void GuildAuction::finishReading(const RecordSource& source) {
    // Only the server closes an auction.
    if (source.isRow()) m_Status = 0;
    adjustTime();
}
