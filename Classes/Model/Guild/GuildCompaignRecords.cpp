/*
 * Zeroes ResetTimes, a daily counter that the ladder base class doesn't know, when startNewDay()
 * reports a new day.
 */
#include "Model/Guild/GuildCompaignRecords.h"

void PlayerGuildCompaign::adjustData() {
    if (startNewDay()) m_ResetTimes = 0;
}
