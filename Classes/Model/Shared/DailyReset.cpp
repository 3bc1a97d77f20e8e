#include "Model/Shared/DailyReset.h"

#include "Util/Util.h"

bool dayHasTurnedSince(int updateTime, NewDay begins) {
    const int now = Util::getCurrentTime();
    const auto liesBetween = [&](int midnight) {
        return updateTime < midnight && (begins == NewDay::atMidnight ? now >= midnight : now > midnight);
    };
    // On a device whose clock is wrong, the midnight of its own date may still lie ahead.
    return liesBetween(Util::getFormationTime(0, 0, true)) || liesBetween(Util::getFormationTime(0, updateTime, true));
}
