/*
 * Checks the numeric helpers against worked values: rounding, text formatting, dates, random
 * ranges, angles, curves and splines. The tests share no objects, but the date test changes the
 * process's time zone and has to clear it again before it ends.
 */
#include "engine/base/Numbers.h"
#include "engine/base/Curve.h"
#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Spline.h"

#include <gtest/gtest.h>
#include <set>

using namespace engine;

// Ties go to the even neighbour, so 1.5 and 2.5 both give 2. NaN becomes 0, and values out of
// range stop at the limits; -70,000 times 70,000 is -4.9 billion and stops at the lowest int.
TEST(NumbersTest, RoundsHalfToEvenAndNeverWraps)
{
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2},         {2.5, 2},          {-2.5, -2},
                                            {NAN, 0}, {3e9, INT32_MAX}, {-1e30, INT32_MIN}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(SaturatingMultiply(-70'000, 70'000), INT32_MIN);
}

// Floats round by their short decimal form: 0.285f is stored slightly below 0.285, yet gives 0.29.
// A negative number that rounds to zero loses its sign, and 1e20 shows that digits are not limited
// to 64 bits.
TEST(FormatTest, WritesNumbersByPattern)
{
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {{2 + 0.2f * 2, "", "2.4"},
                                                                          {1e7f, "", "1E+07"},
                                                                          {5, "00", "05"},
                                                                          {-5, "D3", "-005"},
                                                                          {0.285f, "0.00", "0.29"},
                                                                          {9.96f, "0.0", "10.0"},
                                                                          {12.f, "0.##k", "12k"},
                                                                          {12.345f, "0.##k", "12.35k"},
                                                                          {0.04f, "0.#", "0"},
                                                                          {-0.04f, "0.0", "0.0"},
                                                                          {1234567, "N0", "1,234,567"},
                                                                          {0.0004, "F1", "0.0"},
                                                                          {true, "", "True"},
                                                                          {1e20, "0", "100000000000000000000"}};
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(ToText(value, pattern), text);
    EXPECT_EQ(ToText(1234.5f, "N1", *Culture::Find("de-DE")), "1.234,5");
}

TEST(FormatTest, FillsPlaceholdersAndRefusesBrokenOnes)
{
    // Doubled braces stand for one, so "{{{1}}}" is an opening brace, argument 1 and a closing
    // brace.
    EXPECT_EQ(Format("{{{1}}} {0:D2}:{0}", 7, "x"), "{x} 07:7");
    // An index beyond the arguments, a missing end, a lone closing brace and a name instead of a
    // number.
    for (const char* format : {"{1}", "{0", "}", "{a}"})
        EXPECT_THROW(Format(format, 1), UsageError) << format;
}

TEST(DateTimeTest, ALocalTimeIsStoredAsUtcAndReadInThePresentZone)
{
    const auto useZone = [](const char* i_Zone) {
        i_Zone ? setenv("TZ", i_Zone, 1) : unsetenv("TZ");
        tzset();
    };
    // In this notation the sign is reversed: AAA-2 is two hours ahead of UTC and BBB+5 five hours
    // behind.
    useZone("AAA-2");
    const DateTime utc = DateTime::FromUnixSeconds(86'400 * 31);
    const std::string stored = utc.ToLocal().PackedText();
    // The stored number holds midnight UTC and not 02:00 in the zone; adding INT64_MIN sets just
    // the top bit.
    EXPECT_EQ(stored, std::to_string(INT64_MIN + 621'382'752'000'000'000));

    useZone("BBB+5");
    const CalendarDate date = DateTime::ParsePacked(stored)->Calendar();
    // Day 31 after the epoch is 1 February at 00:00 UTC. Five hours earlier it is still 31
    // January, 19:00.
    EXPECT_EQ(std::tuple(date.Month, date.DayOfYear, date.Hour), std::tuple(1, 31, 19));
    useZone(nullptr);

    // Empty, trailing text, a number that fits 64 bits but is no valid time, and one that does not
    // fit.
    for (const char* text : {"", "12x", "4611686018427387903", "99999999999999999999"})
        EXPECT_FALSE(DateTime::ParsePacked(text)) << text;
}

TEST(RandomTest, AWholeRangeLeavesOutItsMaximum)
{
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, std::set({-1, 0, 1}));
    // Equal bounds leave no value below the maximum, and the minimum comes back.
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(MathTest, EulerAnglesTurnAboutZThenXThenYAndReadBack)
{
    // Shows the order: the turn about X takes up to forward, and the one about Y takes forward to
    // right. With Y first, up would end as forward.
    EXPECT_LT(glm::distance(Euler(90, 90, 0) * c_UP, c_RIGHT), 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(LookRotation(c_RIGHT)), Vec3(0, 90, 0)), 1e-3f);
    // At a pitch of 90, yaw and roll turn about the same axis; the reading must put it all in yaw,
    // giving 30 and 0.
    for (const Vec3& angles : {Vec3(50, 200, 10), Vec3(300, 0, 359), Vec3(90, 30, 0)})
        EXPECT_LT(glm::distance(ToEuler(Euler(angles)), angles), 0.05f) << angles.x;
}

TEST(CurveTest, BareKeysGiveALineOrAnArcWithoutOvershoot)
{
    EXPECT_FLOAT_EQ(Curve::Linear(2, 4).Evaluate(0.25f), 2.5f);
    // Above 0.5 at a quarter means bent and not straight; below 1 just before the top means no
    // overshoot. Past the last key its value holds.
    const Curve arc{{0, 0}, {0.5f, 1}, {1, 0}};
    EXPECT_GT(arc.Evaluate(0.25f), 0.5f);
    EXPECT_LT(arc.Evaluate(0.45f), 1);
    EXPECT_EQ(arc.Evaluate(3), 0);
}

TEST(SplineTest, IsWalkedAtEvenSpeedAndWrapsWhenClosed)
{
    // A rectangle of 3 by 1 has a closed length of 8. A position of 1.25 wraps to 0.25, which is 2
    // along the first side; 0.75 is 6 along, on the side that runs back to the left.
    const Spline loop({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {0, 1, 0}}, true, eSplineKind::Linear);
    EXPECT_FLOAT_EQ(loop.Length(), 8);
    EXPECT_EQ(loop.PositionAt(1.25f), Vec3(2, 0, 0));
    EXPECT_EQ(loop.TangentAt(0.75f), -c_RIGHT);
}
