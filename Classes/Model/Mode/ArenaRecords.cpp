/*
 * Clears the arena reset count when the inherited check reports a new day.
 */
#include "Model/Mode/ArenaRecords.h"

void PlayerCompaign::adjustData() {
    if (startNewDay()) m_ResetTimes = 0;
}
