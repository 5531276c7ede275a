// The rate sheet and the multipliers hour by hour: rows, gaps and totals
// as the text report prints them.
#include <gtest/gtest.h>

#include "reports/analysis_text.h"
#include "reports/log_analysis.h"
#include "tests/reports/report_qsos.h"

namespace {

// The two flags are independent, so a QSO can bring a country, a district, both or neither.
ScoredQso NewMultiplier(const char* band, int minute, bool dxcc, bool district) {
    ScoredQso q = TestQso(band, minute);
    q.newDxcc = dxcc;
    q.newDistrict = district;
    return q;
}

TEST(HourSheet, RowsPerHourWithTotalsAndRunningMultipliers) {
    ScoredLog log;
    // The dupe at 15:20 adds no QSO and no points, but its move from 160m back to 20m is a band
    // change. With 40m to 20m and 20m to 160m that makes three changes in the 15:00 hour.
    log.qsos = {NewMultiplier("20m", 0, true, true), NewMultiplier("20m", 10, false, true),
                NewMultiplier("40m", 20, true, false),
                // 13:00 and 14:00 without QSOs; a band change back at 15:05.
                NewMultiplier("20m", 185, false, false), NewMultiplier("160m", 190, true, false),
                TestQso("20m", 200, 0, {QsoDefect::Dupe})};
    // The period is exactly first to last QSO, so no gap at its edges can add a second break.
    log.start = log.qsos.front().time;
    log.end = log.qsos.back().time;
    const std::string text = RenderAnalysisText(AnalyseLog(log));
    // The last two columns of the lower table are running totals: DXCC goes from 2 to 3, while
    // districts stay at 2 because the 15:00 hour brings none.
    const char* const expected =
        "Hour           160m   80m   40m   20m   15m   10m  Total  Points\n"
        "2024-12-14 12     0     0     1     2     0     0      3       9\n"
        "  (2 hours without QSOs)\n"
        "2024-12-14 15     1     0     0     1     0     0      2       6\n"
        "Total             1     0     1     3     0     0      5      15\n"
        "\n"
        "Hour by hour: band changes and new multipliers (band by band, as scored)\n"
        "Hour          Changes  New DXCC  New Distr.   DXCC  Districts\n"
        "2024-12-14 12       1         2          2       2          2\n"
        "  (2 hours without QSOs)\n"
        "2024-12-14 15       3         1          0       3          2\n"
        "Total               4         3          2       3          2\n";
    EXPECT_NE(std::string::npos, text.find(expected)) << text;
    // From minute 20 to minute 185 are 165 minutes, hence 2 h 45 min.
    EXPECT_NE(std::string::npos, text.find("  Breaks (1):\n    2024-12-14 12:20 to 2024-12-14 15:05  2 h 45 min\n"))
        << text;
    size_t from = 0;
    // Checks the width of every line that ends in a newline, in bytes and without the newline
    // itself, over the whole report and not just the tables above.
    for (size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
        EXPECT_LE(end - from, 80u) << text.substr(from, end - from);
    }
}

}  // namespace
