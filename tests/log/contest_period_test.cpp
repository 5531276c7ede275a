// The one period rule of okom-score and okom-check, at its edges.
#include "log/contest_period.h"

#include <gtest/gtest.h>

namespace {

// The month is fixed to December 2024, so the cases differ only in day and time of day.
COleDateTime At(int day, int hour, int minute, int second) {
    return COleDateTime::FromParts(2024, 12, day, hour, minute, second);
}

TEST(ContestPeriod, StartInclusiveEndExclusiveToTheSecond) {
    const ContestPeriod contest{At(14, 12, 0, 0), At(15, 12, 0, 0)};
    // The status makes this a missing time, not the zero: a bound with a day number but an invalid
    // status is open as well.
    const COleDateTime null(0.0, COleDateTime::null);
    const struct {
        const char* name;
        // The corrected times come from fractions of a day, 7 / 1440.0 being seven minutes, and
        // may miss the full second by a tiny amount. The comparison has to absorb that, yet
        // 11:59:30 must not become 12:00.
        COleDateTime time;
        ContestPeriod period;
        // Validity works differently for the two sides: a bound that is not valid sets no limit,
        // while a QSO time that is not valid is outside even when both bounds are open.
        bool in;
    } cases[] = {
        {"a second before the start", At(14, 11, 59, 59), contest, false},
        {"at the start", At(14, 12, 0, 0), contest, true},
        {"a second before the end", At(15, 11, 59, 59), contest, true},
        {"half a minute before the end, not rounded up to it", At(15, 11, 59, 30), contest, true},
        {"at the end", At(15, 12, 0, 0), contest, false},
        {"a clock 7 minutes fast, corrected to the start",
         COleDateTime(At(14, 12, 7, 0).Days() - 7 / 1440.0, COleDateTime::valid), contest, true},
        {"a clock 3 minutes slow, corrected to the end",
         COleDateTime(At(15, 11, 57, 0).Days() + 3 / 1440.0, COleDateTime::valid), contest, false},
        {"open start", At(1, 0, 0, 0), {null, contest.end}, true},
        {"open end", At(31, 23, 59, 59), {contest.start, null}, true},
        {"a bound that is not valid is open",
         At(31, 0, 0, 0),
         {contest.start, COleDateTime(1.0, COleDateTime::invalid)},
         true},
        {"a QSO time that is not valid", COleDateTime(At(14, 13, 0, 0).Days(), COleDateTime::invalid), contest, false},
        {"a QSO without a time, open period", null, {null, null}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InContestPeriod(c.time, c.period), c.in) << c.name;
    }
}

}  // namespace
