// The clock, the calendar of the game's time zone, and both as text.

#include "Manager/DataManager.h"
#include "Manager/StringManager.h"
#include "Util/StringUtil.h"
#include "Util/Util.h"

#include <chrono>

namespace {

namespace chrono = std::chrono;

constexpr int kMillisPerSecond = 1000;
constexpr int kSecondsPerMonth = 30 * kSecondsPerDay;
constexpr chrono::hours kZoneOffset{TIME_ZONE};

/// A moment as the game's time zone shows it.
struct ZoneTime {
    explicit ZoneTime(std::int64_t epochSecond) {
        const chrono::sys_seconds shifted(chrono::seconds(epochSecond) + kZoneOffset);
        day = chrono::floor<chrono::days>(shifted);
        secondOfDay = static_cast<int>((shifted - day).count());
    }

    chrono::sys_days day;
    int secondOfDay;
};

/// Takes whole units off `seconds`, but only when more than one unit is left: a full minute stays 60 seconds.
int takeUnits(int& seconds, int unit) {
    if (seconds <= unit) return 0;
    const int units = seconds / unit;
    seconds %= unit;
    return units;
}

}  // namespace

int Util::getCurrentTime() {
    return static_cast<int>(Clock::wallSeconds());
}

float Util::getCurrentSecond() {
    const std::int64_t millis = Clock::wallMillis();
    const auto fraction = static_cast<float>(millis % kMillisPerSecond) / kMillisPerSecond;
    const ZoneTime time(millis / kMillisPerSecond);
    return static_cast<float>(time.secondOfDay) + fraction;
}

int Util::getUpdateTime() {
    return getFormationTime(0, 0, true);
}

int Util::getFormationTime(int hour, int date, bool withAdjust) {
    return getFormationTime2(hour, 0, date, withAdjust);
}

int Util::getFormationTime2(int hour, int minute, int date, bool withAdjust) {
    const ZoneTime time(date == 0 ? getCurrentTime() : date);
    const chrono::seconds adjust(withAdjust ? DataManager::sharedInstance()->getAdjustTime() : 0);
    const chrono::sys_seconds moment = time.day + chrono::hours(hour) + chrono::minutes(minute) - kZoneOffset + adjust;
    return static_cast<int>(moment.time_since_epoch().count());
}

int Util::getWeek(int time) {
    return static_cast<int>(chrono::weekday(ZoneTime(time).day).c_encoding());
}

std::string Util::getFormatDateStr2(int time) {
    const int second = ZoneTime(time).secondOfDay;
    return StringUtil::format("%s %02d:%02d", getFormatDateStr3(time), second / kSecondsPerHour,
                              second % kSecondsPerHour / kSecondsPerMinute);
}

std::string Util::getFormatDateStr3(int time) {
    const chrono::year_month_day date(ZoneTime(time).day);
    return StringUtil::format("%04d%s%02d%s%02d%s", static_cast<int>(date.year()), tr("STRING_TIME_YEAR"),
                              static_cast<unsigned>(date.month()), tr("STRING_TIME_MONTH"),
                              static_cast<unsigned>(date.day()), tr("STRING_TIME_DAY_2"));
}

std::string Util::getFormatTimeStr(int seconds) {
    return StringUtil::format("%02d:%s", std::max(seconds, 0) / kSecondsPerHour, getFormatTimeStr2(seconds));
}

std::string Util::getFormatTimeStr2(int seconds) {
    const int withinHour = std::max(seconds, 0) % kSecondsPerHour;
    return StringUtil::format("%02d:%02d", withinHour / kSecondsPerMinute, withinHour % kSecondsPerMinute);
}

std::string Util::getFormatTimeStr3(int seconds) {
    if (seconds > kSecondsPerMonth) return tr("STRING_TIME_4");
    if (seconds > kSecondsPerDay) return tr("STRING_TIME_3", seconds / kSecondsPerDay);
    if (seconds > kSecondsPerHour) return tr("STRING_TIME_2", seconds / kSecondsPerHour);
    if (seconds > kSecondsPerMinute) return tr("STRING_TIME_1", seconds / kSecondsPerMinute);
    return tr("STRING_TIME_0", std::max(seconds, 1));
}

std::string Util::getFormatTimeStr4(int seconds) {
    const int days = takeUnits(seconds, kSecondsPerDay);
    const int hours = takeUnits(seconds, kSecondsPerHour);
    const int minutes = takeUnits(seconds, kSecondsPerMinute);

    std::string text;
    if (days != 0) text += StringUtil::connect(days, tr("STRING_TIME_DAY"));
    if (hours != 0 || days != 0) text += StringUtil::connect(hours, tr("STRING_TIME_HOUR"));
    if (minutes != 0 || hours != 0) text += StringUtil::connect(minutes, tr("STRING_TIME_MINUTE"));
    return text + StringUtil::connect(seconds, tr("STRING_TIME_SECOND"));
}
