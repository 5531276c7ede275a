// QSOs per hour and the score over time, as the charts draw them.
#include <gtest/gtest.h>

#include "reports/rate_series.h"

namespace {

ScoredQso Qso(const char* band, COleDateTime time, int points, bool newDxcc, bool newDistrict,
              std::vector<QsoDefect> defects = {}) {
    ScoredQso q;
    q.band = band;
    q.time = time;
    q.points = points;
    q.newDxcc = newDxcc;
    q.newDistrict = newDistrict;
    q.defects = std::move(defects);
    return q;
}

COleDateTime At(int day, int hour, int minute, int second = 0) {
    return COleDateTime::FromParts(2024, 12, day, hour, minute, second);
}

TEST(RateSeries, HoursWithCountedQsosAndTheScoreAtTheirEnd) {
    // 12:00:00 as the host stores it can be a hair below the hour; it is
    // still 12:00. 23:59:59 and 00:00 of the next day are two hours.
    COleDateTime justBelowNoon(At(14, 12, 0).Days() - 1e-10, COleDateTime::valid);
    std::vector<ScoredQso> qsos{
        Qso("20m", justBelowNoon, 3, true, false),
        Qso("20m", At(14, 12, 59, 59), 3, false, true),
        Qso("80m", At(14, 12, 30), 5, true, false),
        Qso("40m", At(14, 13, 10), 0, false, false, {QsoDefect::Dupe}),  // not counted: no hour of its own
        Qso("30m", At(14, 14, 0), 0, false, false, {QsoDefect::WrongBand}),
        Qso("20m", At(14, 23, 59, 59), 2, false, false),
        Qso("20m", At(15, 0, 0), 2, true, false),
        Qso("20m", COleDateTime(0, COleDateTime::invalid), 2, false, false),  // no time: left out
    };
    std::vector<HourRate> hours = QsosPerHour(qsos);
    ASSERT_EQ(3u, hours.size());
    EXPECT_EQ("2024-12-14 12", HourLabel(hours[0].hour));
    EXPECT_EQ(2, hours[0].qsos[3]);  // 20m
    EXPECT_EQ(1, hours[0].qsos[1]);  // 80m
    EXPECT_EQ("2024-12-14 23", HourLabel(hours[1].hour));
    EXPECT_EQ("2024-12-15 00", HourLabel(hours[2].hour));

    std::vector<ScoreStep> steps = ScoreOverTime(qsos);
    ASSERT_EQ(3u, steps.size());
    EXPECT_EQ(11 * 3, steps[0].Score());  // 11 points, DXCC 20m and 80m, one district
    EXPECT_EQ(13 * 3, steps[1].Score());
    EXPECT_EQ(15 * 4, steps[2].Score());
}

}  // namespace
