/*
 * Averages one hero's recent blows, discarding old ones only when a rate is read.
 */
#include "Scene/Battle/Statistics/DamageMeter.h"

#include <algorithm>

double DamageMeter::rateAt(int now) {
    constexpr int kWindowSeconds = 10;
    // A blow exactly 10 seconds old still counts; at 11 it goes.
    std::erase_if(m_blows, [now](const CDPS& blow) { return blow.time + kWindowSeconds < now; });

    double total = 0;
    int earliest = now;
    for (const CDPS& blow : m_blows) {
        total += blow.damage;
        earliest = std::min(earliest, blow.time);
    }
    // A lone blow of 300 in the current second gives 300 / 1.
    return total / std::max(1, now - earliest);
}
