// The best 60 and 10 minutes and the best clock hour, as the report prints them.
#include <gtest/gtest.h>

#include "reports/best_rates.h"
#include "tests/reports/report_qsos.h"

namespace {

TEST(BestRates, TheBusiestWindowStartsAtAnyMinute) {
    using D = QsoDefect;
    struct Case {
        const char* name;
        std::vector<ScoredQso> qsos;
        int minutes;
        bool found;
        int start, qsos_, points;  // start in minutes from 12:00
        // clang-format off
    } cases[] = {
        {"no QSOs", {}, 60, false, 0, 0, 0},
        {"one QSO", {TestQso("20m", 5)}, 60, true, 5, 1, 3},
        // 12:30-13:29 holds four, more than either clock hour.
        {"across the hour", {TestQso("20m", 0), TestQso("20m", 30), TestQso("20m", 45), TestQso("40m", 70), TestQso("40m", 89),
                             TestQso("40m", 95)}, 60, true, 30, 4, 12},
        // The window ends before its sixtieth minute: 12:00 and 13:00 are not in one.
        {"end is open", {TestQso("20m", 0), TestQso("20m", 60), TestQso("20m", 61)}, 60, true, 60, 2, 6},
        {"equal counts: more points win", {TestQso("20m", 0, 1), TestQso("20m", 5, 1), TestQso("20m", 20, 5), TestQso("20m", 25, 5)},
         10, true, 20, 2, 10},
        {"equal counts and points: the earliest", {TestQso("20m", 0), TestQso("20m", 20)}, 10, true, 0, 1, 3},
        // The page's QSOs only: a dupe, a bad QSO and one off the contest bands are not rate.
        {"only what the page counts", {TestQso("20m", 0), TestQso("20m", 1, 0, {D::Dupe}), TestQso("30m", 2, 0),
                                       TestQso("20m", 3, 0, {D::WrongMode}), TestQso("20m", 40), TestQso("20m", 45)},
         10, true, 40, 2, 6},
        {"same minute, several QSOs", {TestQso("20m", 7), TestQso("40m", 7), TestQso("80m", 7)}, 10, true, 7, 3, 9},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RateWindow w = BestWindow(c.qsos, c.minutes);
        EXPECT_EQ(c.found, w.found);
        if (!w.found) continue;
        EXPECT_EQ(MinuteLabel(static_cast<int64_t>(ContestMinute(c.start).Days() * 86400.0 + 0.5)),
                  MinuteLabel(w.startMinute * 60));
        EXPECT_EQ(c.qsos_, w.qsos);
        EXPECT_EQ(c.points, w.points);
    }
}

TEST(BestRates, TheBestClockHourIsTheEarliestOfTheBusiest) {
    std::vector<ScoredQso> qsos{TestQso("20m", 10), TestQso("20m", 70), TestQso("40m", 80, 5), TestQso("20m", 130),
                                TestQso("20m", 150)};
    RateWindow h = BestClockHour(QsosPerHour(qsos));
    ASSERT_TRUE(h.found);
    EXPECT_EQ("2024-12-14 13:00", MinuteLabel(h.startMinute * 60));
    EXPECT_EQ(2, h.qsos);
    EXPECT_EQ(8, h.points);
}

}  // namespace
