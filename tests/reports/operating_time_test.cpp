// Breaks, on-time and band changes as the report prints them.
#include <gtest/gtest.h>

#include "reports/analysis_text.h"
#include "reports/operating_time.h"
#include "reports/rate_series.h"
#include "tests/reports/report_qsos.h"

namespace {

std::string Breaks(const OperatingTime& t) {
    std::string out;
    for (const OperatingBreak& b : t.breaks) {
        out += (out.empty() ? "" : ", ") + MinuteLabel(b.fromSeconds).substr(11) + "-" +
               MinuteLabel(b.toSeconds).substr(11);
    }
    return out;
}

TEST(OperatingTime, BreaksOnTimeAndBandChanges) {
    using D = QsoDefect;
    const COleDateTime open(0.0, COleDateTime::null);
    struct Case {
        const char* name;
        std::vector<ScoredQso> qsos;
        int breakMinutes;
        COleDateTime start, end;
        const char* breaks;
        const char* onTime;
        int bandChanges;
        // clang-format off
    } cases[] = {
        {"a gap of 60 minutes is a break, 59 is not",
         {TestQso("20m", 0), TestQso("20m", 59), TestQso("20m", 119), TestQso("20m", 130)}, 60, open, open,
         "12:59-13:59", "1 h 10 min", 0},
        {"--break-minutes 30", {TestQso("20m", 0), TestQso("20m", 40), TestQso("20m", 50)}, 30, open, open,
         "12:00-12:40", "10 min", 0},
        // The station was on the air for its dupes and bad QSOs: they end a break.
        {"dupes and bad QSOs are operating",
         {TestQso("20m", 0), TestQso("40m", 50, 0, {D::Dupe}), TestQso("20m", 100, 0, {D::WrongMode})}, 60, open, open,
         "", "1 h 40 min", 2},
        // Out of the period: not on the air in the contest.
        {"out-of-period QSOs are not", {TestQso("20m", 0), [] { auto q = TestQso("40m", 30); q.outOfPeriod = true; return q; }(),
                                        TestQso("20m", 70)},
         60, open, open, "12:00-13:10", "0 min", 0},
        // With a period the gaps to its start and end are breaks too.
        {"the period's edges", {TestQso("20m", 90), TestQso("80m", 100)}, 60, ContestMinute(0), ContestMinute(24 * 60),
         "12:00-13:30, 13:40-12:00", "10 min", 1},
        {"band changes count moves, not bands", {TestQso("20m", 0), TestQso("40m", 1), TestQso("20m", 2), TestQso("20m", 3)},
         60, open, open, "", "3 min", 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoredLog log;
        log.qsos = c.qsos;
        log.start = c.start.Status() == COleDateTime::valid ? c.start : c.qsos.front().time;
        log.end = c.end.Status() == COleDateTime::valid ? c.end : c.qsos.back().time;
        OperatingTime t = AnalyseOperatingTime(log, c.breakMinutes);
        ASSERT_TRUE(t.found);
        EXPECT_EQ(c.breaks, Breaks(t));
        EXPECT_EQ(c.onTime, DurationText(t.OnSeconds()));
        EXPECT_EQ(c.bandChanges, t.bandChanges);
    }
}

}  // namespace
