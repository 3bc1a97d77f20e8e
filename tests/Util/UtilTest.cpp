/*
 * Checks the small helpers for time, text, random numbers, directions, geometry and files. The
 * fixture gives the tests a settable clock, a table of texts and m_missing, a list of the texts
 * and formats that could not be used. Many expectations sit on the edge of a range, where one step
 * more changes the result.
 */
#include "Util/Util.h"

#include "Manager/DataManager.h"
#include "Manager/StringManager.h"
#include "Util/Colors.h"
#include "Util/StringUtil.h"
#include "support/GameFixture.h"

#include <cstdlib>

using testing::ElementsAre;
using testing::IsEmpty;
using UtilTest = BareGameFixture;

TEST_F(UtilTest, CalendarIsThatOfUtcPlus8WhateverTheDevicesZone) {
    // A device zone far from UTC+8 would shift the results below if the helpers used local time.
    setenv("TZ", "PST8PDT", 1);
    tzset();
    setClock(kMidnight + 7 * 3600 + 1800);  // 23:30 UTC of the day before
    Clock::advance(0.25);

    EXPECT_EQ(Util::getCurrentSecond(), 27000.25f);
    EXPECT_EQ(Util::getFormationTime(0, 0, false), kMidnight);
    // One second before midnight belongs to the previous day, whose 21:30 lies 2.5 hours, or 9000
    // seconds, before kMidnight.
    EXPECT_EQ(Util::getFormationTime2(21, 30, kMidnight - 1, false), kMidnight - 9000);
    // Days count from Sunday as 0. kMidnight starts Wednesday, 2 January 2030, so four days later
    // is 0 again.
    EXPECT_EQ(Util::getWeek(kMidnight), 3);
    EXPECT_EQ(Util::getWeek(kMidnight - 1), 2);
    EXPECT_EQ(Util::getWeek(kMidnight + 4 * 86400), 0);

    // With the adjusted time 100 seconds ahead of the clock, results that take it into account
    // come out 100 seconds earlier. A last argument of false leaves it out.
    DataManager::sharedInstance()->setAdjustTime(Util::getCurrentTime() + 100);
    EXPECT_EQ(Util::getUpdateTime(), kMidnight - 100);
    EXPECT_EQ(Util::getFormationTime(9, 0, true), kMidnight + 9 * 3600 - 100);
    EXPECT_EQ(Util::getFormationTime(9, 0, false), kMidnight + 9 * 3600);
}

TEST_F(UtilTest, DatesAndDurationsAsText) {
    writeTexts({{"STRING_TIME_YEAR", "Y"},
                {"STRING_TIME_MONTH", "M"},
                {"STRING_TIME_DAY_2", "D"},
                {"STRING_TIME_DAY", "d"},
                {"STRING_TIME_HOUR", "h"},
                {"STRING_TIME_MINUTE", "m"},
                {"STRING_TIME_SECOND", "s"},
                {"STRING_TIME_0", "%ds"},
                {"STRING_TIME_1", "%dm"},
                {"STRING_TIME_2", "%dh"},
                {"STRING_TIME_3", "%dd"},
                {"STRING_TIME_4", "100% old"}});

    EXPECT_EQ(Util::getFormatDateStr2(kMidnight + 300), "2030Y01M02D 00:05");
    EXPECT_EQ(Util::getFormatDateStr3(kMidnight - 86401), "2029Y12M31D");
    EXPECT_EQ(Util::getFormatTimeStr(-5), "00:00:00");
    // 90061 is 25 hours, 1 minute and 1 second; hours run on past 24 instead of turning into days.
    EXPECT_EQ(Util::getFormatTimeStr(90061), "25:01:01");
    // 3725 is 1:02:05, of which only minutes and seconds are shown.
    EXPECT_EQ(Util::getFormatTimeStr2(3725), "02:05");

    // An age moves to the next unit only after passing the limit: 60 is still "60s" and 61 becomes
    // "1m". The oldest text, "100% old", has a percent sign and must come out unchanged, not be
    // read as a format.
    const std::tuple<int, const char*, const char*> ageAndCountDown[] = {
        {0, "1s", "0s"},         {60, "60s", "60s"},          {61, "1m", "1m1s"},
        {3600, "60m", "60m0s"},  {3601, "1h", "1h0m1s"},      {86400, "24h", "24h0m0s"},
        {86405, "1d", "1d0h5s"}, {2592000, "30d", "30d0h0s"}, {2592001, "100% old", "30d0h1s"},
    };
    for (const auto& [seconds, age, countDown] : ageAndCountDown) {
        EXPECT_EQ(Util::getFormatTimeStr3(seconds), age);
        EXPECT_EQ(Util::getFormatTimeStr4(seconds), countDown);
    }
    EXPECT_THAT(m_missing, IsEmpty());
}

TEST_F(UtilTest, TextsAreFilledOnlyByArgumentsThatFit) {
    writeTexts({{"GAIN", "%s gains %03d (%.1f%%)"}, {"COUNT", "%d"}, {"WRITE", "%n"}});

    // The "%s%n" inside the argument is plain text and is not expanded again.
    EXPECT_EQ(tr("GAIN", std::string("%s%n"), 7u, 2.25f + 0.01f), "%s%n gains 007 (2.3%)");
    // findString only looks, whereas tr also records a missing text in m_missing.
    EXPECT_EQ(StringManager::sharedInstance()->findString("ABSENT"), nullptr);
    EXPECT_THAT(m_missing, IsEmpty());

    EXPECT_EQ(tr("ABSENT"), "");
    // With too few arguments, a wrong type or %n, the text is returned unfilled and its key
    // recorded.
    EXPECT_EQ(tr("GAIN", "Ann"), "%s gains %03d (%.1f%%)");
    EXPECT_EQ(tr("COUNT", "many"), "%d");
    EXPECT_EQ(tr("WRITE", 1), "%n");
    EXPECT_THAT(m_missing, ElementsAre("text ABSENT", "format GAIN", "format COUNT", "format WRITE"));
    EXPECT_EQ(StringUtil::format("%s", std::string(9000, 'x')).size(), 8095u);
}

TEST_F(UtilTest, NumbersSplittingAndReplacing) {
    // The minus sign is not a digit to be grouped, so -123 gets no comma.
    const std::pair<int, const char*> grouped[] = {
        {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-123, "-123"}, {-123456, "-123,456"}};
    for (const auto& [number, text] : grouped) EXPECT_EQ(Util::getFormatNumber(number), text);

    EXPECT_EQ(StringUtil::toInt("  -12abc"), -12);
    EXPECT_EQ(StringUtil::toInt("abc"), 0);
    EXPECT_EQ(StringUtil::connect("(", 3, ",", 4u, std::string(")")), "(3,4)");
    // The smallest 64-bit number is written as a subtraction because its digits alone do not fit a
    // signed literal.
    EXPECT_EQ(StringUtil::connect(18446744073709551615ull, "/", -9223372036854775807ll - 1),
              "18446744073709551615/-9223372036854775808");
    EXPECT_THAT(StringUtil::split("a::b::", "::"), ElementsAre("a", "b", ""));
    EXPECT_THAT(StringUtil::split("", ","), ElementsAre(""));
    EXPECT_THAT(StringUtil::split("ab", ""), ElementsAre("ab"));

    std::string text = "a-a";
    // Inserted text is not searched again; otherwise replacing "a" by "aa" would never end.
    Util::replaceString(text, "a", "aa");
    // An empty search text matches nothing and leaves the string alone.
    Util::replaceString(text, "", "x");
    EXPECT_EQ(text, "aa-aa");
}

TEST_F(UtilTest, Utf8IsCountedAndCutWithoutBreakingACharacter) {
    const std::string text = "{é中😀~";
    EXPECT_EQ(Util::lengthUtf_8Str(text), 5);
    EXPECT_EQ(Util::divideUtf_8Str(text, 2, ".."), "{é..");
    EXPECT_EQ(Util::divideUtf_8Str(text, 4), "{é中😀");
    EXPECT_EQ(Util::divideUtf_8Str(text, 5, ".."), text);
    // A lead byte without its followers counts as one character, as does a sequence cut off at the
    // end: E4, z and F0 9F make three.
    EXPECT_EQ(Util::lengthUtf_8Str("\xE4z\xF0\x9F"), 3);
    // Any other plain byte starts a character of three, as the name rules have it.
    EXPECT_EQ(Util::lengthUtf_8Str("{ab"), 1);
    // The tilde takes the next two letters with it, so the first two characters are "a" and "~bc".
    EXPECT_EQ(Util::divideUtf_8Str("a~bcd", 2, ".."), "a~bc..");
    EXPECT_EQ(Util::lengthUtf_8Str("x\ny"), 2);
}

TEST_F(UtilTest, RandomNumbersFollowThe48BitGeneratorSeededByTheClock) {
    Util::srand();
    // The library's generator gets the same seed and is called once for each Util::rand, so both
    // sequences must move in step. The upper bound 1000 is excluded, hence 997 possible values
    // from 3.
    srand48(kNow);
    EXPECT_EQ(Util::rand(3, 1000), 3 + lrand48() % 997);
    EXPECT_EQ(Util::rand(), static_cast<float>(static_cast<double>(lrand48()) / 2147483647.0));
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(Util::rand(5, 5), 5);
    EXPECT_EQ(Util::rand(5, 2), 5);

    Random::setSource([] { return Random::kMax; });
    // Unlike the whole numbers, the fractional range includes its upper end.
    EXPECT_EQ(Util::rand(2.0f, 4.0f), 4.0f);
    Random::setSource([] { return 71; });
    EXPECT_EQ(Util::getRandKey(2), "zz");
    // A fixed source makes the shuffle repeatable; each index from 0 to 3 still appears once.
    EXPECT_THAT(Util::confound(4), ElementsAre(3, 0, 1, 2));
    EXPECT_THAT(Util::confound(-1), IsEmpty());
}

TEST_F(UtilTest, FacingAndTurning) {
    struct Case {
        Vec2 movement;
        int faces;
        // A movement along an axis suits two facings: (3, 0) is fine with 1 and 3. An x or y of
        // -1e-8 counts as zero, so it does not tip the choice to the negative side.
        std::set<int> needsNoTurn;
    };
    const Case cases[] = {
        {{0, 0}, 1, {1, 7}}, {{-1e-8f, -2}, 3, {3, 5}}, {{3, 0}, 1, {1, 3}}, {{-3, -1e-8f}, 5, {5, 7}},
        {{1, 1}, 1, {1}},    {{1, -1}, 3, {3}},         {{-1, 1}, 7, {7}},   {{-1, -1}, 5, {5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::calcMoveDirection(c.movement.x, c.movement.y), MoveDirection{c.faces});
        // The even numbers and 0 are in no set, so they call for a turn whatever the movement.
        for (int facing = 0; facing <= 8; ++facing) {
            EXPECT_EQ(Util::needChangeDirection(c.movement, MoveDirection{facing}), !c.needsNoTurn.contains(facing))
                << c.movement.x << "," << c.movement.y << " facing " << facing;
        }
    }
}

TEST_F(UtilTest, OnlyASegmentThatMeetsAnEdgeIntersectsARectangle) {
    // The cell spans 10 to 30 both ways. Touching an edge at (20, 30) counts, but a segment wholly
    // inside does not. The last one passes outside the corner although its bounding box overlaps
    // the cell.
    const Rect cell(10, 10, 20, 20);
    EXPECT_TRUE(Util::isRectIntersectWithSegment(cell, {0, 0}, {15, 20}));
    EXPECT_TRUE(Util::isRectIntersectWithSegment(cell, {20, 50}, {20, 30}));
    EXPECT_FALSE(Util::isRectIntersectWithSegment(cell, {12, 12}, {25, 20}));
    EXPECT_FALSE(Util::isRectIntersectWithSegment(cell, {0, 15}, {15, 0}));
}

TEST_F(UtilTest, FileHelpersReportEveryFailure) {
    // The explicit length keeps the zero byte, which shows that copying does not stop there.
    writeResource("packaged.bin", std::string("a\0b", 3));
    const std::string copy = m_folder.path() + "copy.bin";
    EXPECT_TRUE(Util::copyFile(copy, "packaged.bin"));
    EXPECT_EQ(FileUtils::read(copy), std::string("a\0b", 3));

    EXPECT_FALSE(Util::copyFile(copy, "absent.bin"));
    // This device can be opened but refuses the data as if the disk were full, so the write itself
    // must be checked.
    EXPECT_FALSE(Util::copyFile("/dev/full", "packaged.bin"));
    EXPECT_FALSE(Util::saveFile(m_folder.path() + "no/folder", "x", 1));
    EXPECT_TRUE(Util::deleteFile(copy));
    EXPECT_FALSE(Util::deleteFile(copy));
}

TEST_F(UtilTest, CodesOutsideTheirRangeHaveNoName) {
    writeTexts({{"STRING_RACE_PROTOSS", "last"}, {"STRING_ATTR_ATTACK_2", "magic"}});
    EXPECT_EQ(Util::getRaceStr(6), "last");
    EXPECT_EQ(Util::getAttackStr(4), "magic");
    // Numbers just outside the range give an empty name without asking for a text, which is why
    // m_missing stays empty.
    EXPECT_EQ(Util::getRaceStr(0) + Util::getRaceStr(7) + Util::getOccupationFlagStr(5), "");
    EXPECT_EQ(Util::getGradeColor(6), GAME_WHITE);
    EXPECT_THAT(m_missing, IsEmpty());
}
