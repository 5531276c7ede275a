/*
 * Pins down which texts a script may write for dates and whole numbers, and the values they must
 * give. Dates run through one table: each row is parsed, and an accepted row is compared by its
 * day number and status. Separate tests cover the null pointer field and the limits of the integer
 * parsers.
 */
#include "host/script_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct DateCase {
    const char* text;
    bool ok;
    double days;
    int32_t status;
};

// Day 0 is 1899-12-30 and the time is a fraction of a day: 18:00 on 2024-02-29 is 45351 + 18/24 =
// 45351.75. Refused rows carry zeros that are not compared.
TEST(ParseDateField, Forms) {
    const double nan = std::nan("");
    const DateCase cases[] = {
        {"1899-12-30 00:00", true, 0.0, COleDateTime::valid},
        {"1899-12-31 12:00", true, 1.5, COleDateTime::valid},
        {"2024-02-29 18:00:00", true, 45351.75, COleDateTime::valid},
        {"invalid", true, 0.0, COleDateTime::invalid},
        {"null", true, 0.0, COleDateTime::null},
        {"days:-5.25", true, -5.25, COleDateTime::valid},
        {"days:+7", true, 7.0, COleDateTime::valid},
        {"days:1e300:1", true, 1e300, COleDateTime::invalid},
        {"days:inf:-3", true, INFINITY, -3},
        {"days:nan", true, nan, COleDateTime::valid},
        {"2026-02-29 00:00", false, 0, 0},  // no such day
        {"2026-13-01 00:00", false, 0, 0},
        {"2026-03-07 24:00", false, 0, 0},
        {"2026-3-07 12:01", false, 0, 0},
        {"2026-03-07T12:01", false, 0, 0},
        {"2026-03-07 12:01:5", false, 0, 0},
        {"0099-12-31 00:00", false, 0, 0},
        {"", false, 0, 0},
        {"days:", false, 0, 0},
        {"days:1:", false, 0, 0},
        {"days:1:x", false, 0, 0},
        {"days:1 ", false, 0, 0},
        {"days:++1", false, 0, 0},
        {"Invalid", false, 0, 0},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptField field{c.text, false};
        DateArgument date;
        std::string error;
        ASSERT_EQ(ParseDateField(field, date, error), c.ok) << error;
        if (!c.ok) continue;
        EXPECT_FALSE(date.isNull);
        // NaN is unequal even to itself, so the comparison below would fail for it.
        if (std::isnan(c.days)) {
            EXPECT_TRUE(std::isnan(date.value.m_dt));
        } else {
            EXPECT_DOUBLE_EQ(date.value.m_dt, c.days);
        }
        EXPECT_EQ(date.value.m_status, c.status);
    }
}

TEST(ParseDateField, NullPointer) {
    DateArgument date;
    std::string error;
    // The flag alone makes the pointer null; the text "null" above gives a present date whose
    // status is null.
    ASSERT_TRUE(ParseDateField(ScriptField{"", true}, date, error));
    EXPECT_TRUE(date.isNull);
}

TEST(ParseNumbers, WholeFieldAndRange) {
    uint32_t u = 0;
    EXPECT_TRUE(ParseUInt32("4294967295", u));
    EXPECT_EQ(u, 4294967295u);
    // 4294967296 is one past the largest value; the others show that no sign, space, suffix or hex
    // prefix is accepted.
    for (const char* bad : {"4294967296", "-1", "+1", "", " 1", "1x", "0x10"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseUInt32(bad, u));
    }
    int32_t i = 0;
    EXPECT_TRUE(ParseInt32("-2147483648", i));
    EXPECT_EQ(i, INT32_MIN);
    for (const char* bad : {"2147483648", "", "1.0", "--1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseInt32(bad, i));
    }
}

}  // namespace
