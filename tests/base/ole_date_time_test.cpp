#include "base/ole_date_time.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <random>

namespace {

constexpr double kSecond = 1.0 / 86400.0;
constexpr const char* kFull = "%Y-%m-%d %H:%M:%S";

struct FormatCase {
    const char* name;
    COleDateTime date;
    const char* pattern;
    const char* expected;
};

TEST(OleDateTimeFormat, Table) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const FormatCase cases[] = {
        {"epoch", {0.0, COleDateTime::valid}, kFull, "1899-12-30 00:00:00"},
        {"noon after epoch", {0.5, COleDateTime::valid}, kFull, "1899-12-30 12:00:00"},
        {"minus half is the same noon", {-0.5, COleDateTime::valid}, kFull, "1899-12-30 12:00:00"},
        {"before epoch, time runs forward", {-1.25, COleDateTime::valid}, kFull, "1899-12-29 06:00:00"},
        {"whole day before epoch", {-2.0, COleDateTime::valid}, kFull, "1899-12-28 00:00:00"},
        {"journal pattern",
         {45325.0 + 10.0 / 24 + 15.0 / 1440, COleDateTime::valid},
         "%Y-%m-%d %H%M",
         "2024-02-03 1015"},
        {"day and month", {45325.0, COleDateTime::valid}, "%d.%m", "03.02"},
        {"file name date", {45325.0, COleDateTime::valid}, "%d_%m_%Y", "03_02_2024"},
        {"short year, day of year, percent", {45351.0, COleDateTime::valid}, "%y %j %% %q", "24 060 % %q"},
        {"trailing percent is copied", {45325.0, COleDateTime::valid}, "x%", "x%"},
        {"short year keeps its leading zero", {36526.0, COleDateTime::valid}, "%y", "00"},
        {"rounds down below half a second",
         {45325.0 + 59.4 * kSecond, COleDateTime::valid},
         kFull,
         "2024-02-03 00:00:59"},
        {"rounds up into the next day",
         {45325.0 + 86399.6 * kSecond, COleDateTime::valid},
         kFull,
         "2024-02-04 00:00:00"},
        {"before epoch rounds up into the next day",
         {-1.0 - 86399.6 * kSecond, COleDateTime::valid},
         kFull,
         "1899-12-30 00:00:00"},
        {"before epoch rounds down", {-3.0 - 59.4 * kSecond, COleDateTime::valid}, kFull, "1899-12-27 00:00:59"},
        {"first valid day", {-657434.0, COleDateTime::valid}, kFull, "100-01-01 00:00:00"},
        {"last valid moment stays in 9999", {2958465.999999, COleDateTime::valid}, kFull, "9999-12-31 23:59:59"},
        {"null gives nothing", {45325.0, COleDateTime::null}, kFull, ""},
        {"invalid status", {45325.0, COleDateTime::invalid}, kFull, "Invalid DateTime"},
        {"unknown status", {45325.0, 7}, kFull, "Invalid DateTime"},
        {"NaN", {nan, COleDateTime::valid}, kFull, "Invalid DateTime"},
        {"infinity", {inf, COleDateTime::valid}, kFull, "Invalid DateTime"},
        {"before year 100", {-657435.0, COleDateTime::valid}, kFull, "Invalid DateTime"},
        {"after year 9999", {2958466.0, COleDateTime::valid}, kFull, "Invalid DateTime"},
        {"null pattern", {45325.0, COleDateTime::valid}, nullptr, ""},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.date.Format(c.pattern), c.expected);
    }
}

struct Parts {
    int year, month, day, hour, minute, second;
};

TEST(OleDateTimeFromParts, ValuesAndRejections) {
    EXPECT_EQ(COleDateTime::FromParts(1899, 12, 30, 0, 0, 0).Days(), 0.0);
    EXPECT_EQ(COleDateTime::FromParts(1899, 12, 29, 6, 0, 0).Days(), -1.25);
    EXPECT_EQ(COleDateTime::FromParts(1900, 1, 1, 12, 0, 0).Days(), 2.5);
    EXPECT_EQ(COleDateTime::FromParts(2024, 2, 29, 0, 0, 0).Status(), COleDateTime::valid);

    const Parts invalid[] = {{2023, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0}, {2024, 13, 1, 0, 0, 0},
                             {2024, 0, 1, 0, 0, 0},  {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0},
                             {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {99, 12, 31, 0, 0, 0},
                             {10000, 1, 1, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}};
    for (const Parts& p : invalid) {
        SCOPED_TRACE(testing::Message() << p.year << "-" << p.month << "-" << p.day << " " << p.hour << ":" << p.minute
                                        << ":" << p.second);
        EXPECT_EQ(COleDateTime::FromParts(p.year, p.month, p.day, p.hour, p.minute, p.second).Status(),
                  COleDateTime::invalid);
    }
}

// FromParts and Format must agree on every second on both sides of the epoch.
TEST(OleDateTimeFromParts, RoundTripsThroughFormat) {
    std::mt19937 random(20240203);
    std::uniform_int_distribution<int> year(100, 9999), month(1, 12), day(1, 28), hour(0, 23), sixty(0, 59);
    for (int i = 0; i < 2000; ++i) {
        Parts p{year(random), month(random), day(random), hour(random), sixty(random), sixty(random)};
        if (i % 4 == 0) p.year = 1899 - i % 3;  // close before the epoch
        char expected[32];
        std::snprintf(expected, sizeof expected, "%d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour,
                      p.minute, p.second);
        COleDateTime date = COleDateTime::FromParts(p.year, p.month, p.day, p.hour, p.minute, p.second);
        ASSERT_EQ(date.Format(kFull), expected) << "value " << date.Days();
    }
}

}  // namespace
