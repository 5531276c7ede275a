/*
 * Compares the rendered result page, as text and as HTML, with complete expected strings, so that
 * each blank, tab and line end counts. The figures come either from a summary filled in by hand or
 * from the fixture's Walk over the log it holds, and the fixture's state supplies the contestant's
 * call. The last argument of RenderResultPage chooses HTML when true. A final test puts markup
 * into the call and the band and looks for its escaped form.
 */
#include <gtest/gtest.h>

#include "scoring/result_page.h"
#include "scoring_fixture.h"

namespace {

// The blanks around the contest name, the tab before the contestant and the spelling of the column
// heads are all part of the expected bytes, so tidying them here breaks both text tests.
const char kTextHeading[] =
    "  OK OM SSB DX Contest 14.11-15.11.2026 \r\n\t    Contestant: OK1ABC\r\nBand\tQSOs\tPoints\tDXCC\tDistrics\r\n";
// Used whole in the byte comparison and as the expected beginning of the page in the escaping
// test.
const char kHtmlHead[] =
    "<html><head><style>table{ width:100%; }table, th, td{ border: 1px solid black; border-collapse: collapse; "
    "}th, td{ padding: 1px; text-align: middle; }th,td{ background-color: #fffac6; color: black}</style></head>"
    "<body>";

// One row for 20m: 12 QSOs, 41 points, 5 DXCC, 2 districts; 14 QSOs in the
// last hour and 3 in the last ten minutes.
ScoreSummary TwentyMetreSummary() {
    ScoreSummary s;
    // The numbers after the band are QSOs, points, DXCC and districts, as the page prints them.
    s.rows.push_back({"20m", 12, 41, 5, 2, 0, 0});
    // The last two numbers appear on the page as 1 dupe and 3 bad QSOs.
    s.total = {"", 12, 41, 5, 2, 1, 3};
    // Set by hand, not worked out: it has to agree with 41 * (5 + 2) = 287, because the page
    // prints the formula and the result side by side.
    s.score = 287;
    s.lastQsoPoints = 3;
    s.qsoLastHour = 14;
    s.qsoLast10Min = 3;
    return s;
}

TEST(ResultPage, TextPageOfAnEmptyLog) {
    // Nothing is added to the fixture, so Walk yields no band row and the page goes straight from
    // the heading to a total of zeros.
    ScoringFixture f;
    EXPECT_EQ(RenderResultPage(f.Walk(), f.state, false), std::string(kTextHeading) +
                                                              "Total\t 0\t  0\t  0\t   0\r\n"
                                                              "Dupe\t 0\r\n"
                                                              "Bad QSO\t 0\r\n"
                                                              "\r\n"
                                                              "Hourly (10min) QSO rate:     0 (0) QSOs/hour\r\n"
                                                              "Hourly (10min) pts rate:     0 (0) points/hour\r\n"
                                                              "\r\n"
                                                              "Last QSO: 0 points\r\n"
                                                              "Score: 0*(0+0) = 0\r\n"
                                                              "\r\n");
}

TEST(ResultPage, TextPageRowsAndRates) {
    ScoreSummary s = TwentyMetreSummary();
    // Wider than its column on purpose: 14 is padded to six characters after the colon, while
    // 100000 takes seven with its blank, so the number pushes the line out and is not cut.
    s.pointsLastHour = 100000;
    // The ten-minute figures are scaled up to an hour by 6: 7 points give 42, and the summary's 3
    // QSOs give 18.
    s.pointsLast10Min = 7;
    ScoringFixture f;
    EXPECT_EQ(RenderResultPage(s, f.state, false), std::string(kTextHeading) +
                                                       "20m\t 12\t  41\t  5\t   2\r\n"
                                                       "Total\t 12\t  41\t  5\t   2\r\n"
                                                       "Dupe\t 1\r\n"
                                                       "Bad QSO\t 3\r\n"
                                                       "\r\n"
                                                       "Hourly (10min) QSO rate:    14 (18) QSOs/hour\r\n"
                                                       "Hourly (10min) pts rate: 100000 (42) points/hour\r\n"
                                                       "\r\n"
                                                       "Last QSO: 3 points\r\n"
                                                       "Score: 41*(5+2) = 287\r\n"
                                                       "\r\n");
}

TEST(ResultPage, HtmlPageIsByteForByte) {
    // The point counts of the last hour are not set, so the points rate reads 0 /0, while the QSO
    // rate shows 14 /18 from the same scaling as on the text page.
    ScoreSummary s = TwentyMetreSummary();
    ScoringFixture f;
    EXPECT_EQ(RenderResultPage(s, f.state, true),
              std::string(kHtmlHead) +
                  "<center><b>   OK OM SSB DX Contest 14.11-15.11.2026 </b></center><center>Contestant:  "
                  "<b>OK1ABC</center></b><table>"
                  "<tr><th> Band</th><th> QSOs</th><th> Points</th><th> DXCC</th><th> Districs</th></tr>"
                  "<tr><th> <center>20m</center></th><td><center>12</center></td><td><center>41</center></td>"
                  "<td><center>5</center></td><td><center>2</center></td></tr>"
                  "<tr><th> <center>Total</center></th><td><center>12</center></td><td><center>41</center></td>"
                  "<td><center>5</center></td><td><center>2</center></td></td></tr>"
                  "<tr><th> <center>Dupe</center></th><td><center>1</center></td><td colspan=8> </td></tr>"
                  "<tr><th> <center>Bad QSO</center></th><td><center>3</center></td><td colspan=8> </td></tr>"
                  "<tr><th>Score:</th><td colspan=9><center>41 * (5 + 2) = 287</center></td></tr>"
                  "<tr><th>Last QSO points:</small></th><td colspan=9><center>    3</center></td></tr>"
                  "<th colspan=10><center>Rate</center></th></tr>"
                  "<tr><th> Hourly (10min/1 hour) QSO rate: </th><td colspan=9><center>   14 /18</center></td></tr>"
                  "<tr><th> Hourly (10min/1 hour) pts rate: </th><td colspan=9><center>    0 /0</center></td></tr>"
                  "</table></body></html>");
}

TEST(ResultPage, HtmlEscapesTheTextsItInserts) {
    ScoringFixture f;
    // Holds all four characters that the page must escape: <, >, the double quote and &.
    f.state.OwnCall = "<b>\"OK&1\"";
    // The second argument is the band, here a tag. The log thus carries markup in a place other
    // than the call.
    f.Add("DL1AA", "<i>", "DL");
    std::string page = RenderResultPage(f.Walk(), f.state, true);
    // The first <b> is the page's own tag. What follows is the call with its markup turned into
    // text.
    EXPECT_NE(page.find("<b>&lt;b&gt;&quot;OK&amp;1&quot;</center>"), std::string::npos);
    EXPECT_EQ(page.find("<i>"), std::string::npos);  // not a contest band: no row, and never raw markup
    // The page must begin with the usual head, so the odd call has not disturbed what comes before
    // it.
    EXPECT_EQ(page.rfind(kHtmlHead, 0), 0u);
}

}  // namespace
