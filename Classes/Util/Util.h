#pragma once

#include "Prelude.h"
#include "Util/DbRow.h"
#include "Util/MoveDirection.h"

#include <string>
#include <string_view>
#include <vector>

/// Every calendar computation is made this many hours east of UTC, whatever the device's zone.
inline constexpr int TIME_ZONE = 8;

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

/// Small helpers used throughout the game. Moments are whole epoch seconds.
class Util {
public:
    // Clock and calendar

    /// The device clock.
    static int getCurrentTime();
    /// Seconds since midnight, with the milliseconds as the fraction.
    static float getCurrentSecond();
    /// The device-clock moment of today's daily reset.
    static int getUpdateTime();
    /// hour:00:00 on the day of `date` (0 for today). `withAdjust` turns that server moment into a device moment.
    static int getFormationTime(int hour, int date, bool withAdjust);
    static int getFormationTime2(int hour, int minute, int date, bool withAdjust);
    /// 0 for Sunday to 6 for Saturday.
    static int getWeek(int time);

    // Dates, durations and numbers as text

    /// Year, month, day, hour and minute.
    static std::string getFormatDateStr2(int time);
    /// Year, month and day.
    static std::string getFormatDateStr3(int time);
    /// "25:01:01"; a negative duration counts as 0.
    static std::string getFormatTimeStr(int seconds);
    /// "01:01", the minutes within the hour and the seconds.
    static std::string getFormatTimeStr2(int seconds);
    /// A coarse age in its largest unit.
    static std::string getFormatTimeStr3(int seconds);
    /// A count-down in days, hours, minutes and seconds.
    static std::string getFormatTimeStr4(int seconds);
    static std::string getNumberStr(int number);
    /// "12,345".
    static std::string getFormatNumber(int number);

    // Text

    /// Replaces every `from`; what was inserted is not searched again.
    static void replaceString(std::string& text, std::string_view from, std::string_view to);
    /// The number of characters.
    static int lengthUtf_8Str(std::string_view text);
    /// The first `count` characters, followed by `suffix` when some were cut off.
    static std::string divideUtf_8Str(std::string_view text, int count, std::string_view suffix = {});

    // Random numbers

    /// Seeds the generator from the clock.
    static void srand();
    /// From 0 to 1, both included.
    static float rand();
    /// From `low` to `high`, both included.
    static float rand(float low, float high);
    /// From `low` to `high` - 1; `low` when that range is empty.
    static int rand(int low, int high);
    /// 0 to `count` - 1 in random order.
    static std::vector<int> confound(int count);
    /// Random digits and lower-case letters.
    static std::string getRandKey(int length);

    // Geometry

    static bool isFloatZero(float value);
    static bool isFloatEqual(float a, float b);
    /// The diagonal that a movement faces; a zero component counts as right or up.
    static MoveDirection calcMoveDirection(float dx, float dy);
    /// Whether a figure must turn to move along `movement`. Along an axis both neighbouring diagonals will do.
    static bool needChangeDirection(Vec2 movement, MoveDirection current);
    /// The step of a direction, each component -1, 0 or 1.
    static Vec2 getPointOfDirection(MoveDirection direction);
    /// Whether the segment crosses an edge; one wholly inside does not.
    static bool isRectIntersectWithSegment(const Rect& rect, Vec2 from, Vec2 to);
    static float convertRadianToDegree(float radians);

    // Values of a database row, as every record reads them

    /// The number; 0 for none or for a text.
    static int getIntFromObject(const DbRow::Value* object);
    /// The text; none for none, empty for a number.
    static Text getStringFromObject(const DbRow::Value* object);

    // Files; each answers whether the whole job was done

    /// `source` may be a packaged resource.
    static bool copyFile(const std::string& destination, const std::string& source);
    static bool saveFile(const std::string& path, const void* bytes, size_t length);
    static bool deleteFile(const std::string& path);

    // Display names and colours; an unknown code gives the empty text or white

    static std::string getGradeStr(int grade);
    static Color3 getGradeColor(int grade);
    static Color3 getLevelColor(int level);
    static std::string getEquipmentTypeStr(int slot);
    static std::string getItemTypeStr(int kind);
    static std::string getAttributeStr(int attribute);
    static std::string getOccupationStr(int occupation);
    /// The name of a picture, not a text.
    static std::string getOccupationFlagStr(int occupation);
    static std::string getRaceStr(int race);
    static std::string getAttackStr(int attackKind);
    static std::string getAttackStrMax(int attackKind);
    static std::string getAttackStrMin(int attackKind);

    // Device

    static std::string getDeviceId();
    /// The advertising identifier, which this platform does not have.
    static std::string getIDFA();
};
