#include <gtest/gtest.h>

#include "scoring/score_walk.h"
#include "scoring_fixture.h"

namespace {

using Strings = std::vector<std::string>;

TEST(QsoPoints, TableForOwnAndWorkedStations) {
    struct Case {
        const char* ownPrefix;
        const char* workedPrefix;
        const char* workedContinent;
        int points;
    } cases[] = {
        {"OK", "OM", "EU", 3},
        {"OK", "OK", "EU", 2},
        {"OK", "DL", "EU", 3},
        {"OK", "W", "NA", 5},
        {"OM", "OK", "EU", 3},
        {"OM", "OM", "EU", 2},
        {"OM", "DL", "EU", 3},
        {"OM", "JA", "AS", 5},
        {"DL", "OK", "EU", 10},
        {"DL", "OM", "EU", 10},
        {"DL", "DL", "EU", 1},
        {"DL", "F", "EU", 3},
        {"DL", "W", "NA", 5},
        // Letter case is significant: "ok" is not a Czech station.
        {"DL", "ok", "EU", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ownPrefix) + " works " + c.workedPrefix);
        ScoringFixture f(c.ownPrefix, "EU");
        f.Add("X1X", "20m", c.workedPrefix, c.workedContinent, "APA");
        EXPECT_EQ(QsoPoints(f.state.QsoLog[0], f.state), c.points);
    }
}

TEST(ScoringWalk, EmptyLogGivesZeros) {
    ScoringFixture f;
    ScoreSummary s = f.Walk();
    EXPECT_TRUE(s.rows.empty());
    EXPECT_EQ(s.total.qsos, 0);
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(s.lastQsoPoints, 0);
    EXPECT_EQ(s.qsoLastHour, 0);
}

// A station without a DXCC entity (empty prefix: /MM, /AM, unplaceable)
// earns its points and is no multiplier, whether it comes first on its band
// or later.
TEST(ScoringWalk, MultipliersPerBandInOrderOfFirstQso) {
    ScoringFixture f("DL");
    f.Add("VE7ZEN/MM", "20m", "", "NA");
    f.Add("DL1AA", "20m", "DL").Add("DL2BB", "20m", "DL").Add("OK1XY", "20m", "OK", "EU", "apa");
    f.Add("DL1AA", "40m", "DL").Add("G3ZZ", "40m", "", "EU");
    ScoreSummary s = f.Walk();
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.rows[0].band, "40m");
    EXPECT_EQ(s.rows[0].qsos, 2);
    EXPECT_EQ(s.rows[0].dxcc, 1);
    EXPECT_EQ(s.rows[1].band, "20m");
    EXPECT_EQ(s.rows[1].qsos, 4);
    EXPECT_EQ(s.rows[1].dxcc, 2);
    EXPECT_EQ(s.rows[1].districts, 1);
    EXPECT_EQ(f.state.WorkedDxccByBand[3], (Strings{"DL", "OK"}));
    EXPECT_EQ(f.state.WorkedDistrictsByBand[3], (Strings{"APA"}));
    EXPECT_EQ(f.state.WorkedDxccByBand[2], (Strings{"DL"}));
    EXPECT_EQ(s.total.dxcc, 3);
    EXPECT_EQ(s.total.points, 5 + 1 + 1 + 10 + 1 + 3);
    EXPECT_EQ(s.score, (3 + 1) * 21);
}

TEST(ScoringWalk, ExcludedAndBlankEntriesCountOnlyWhereTheyShould) {
    ScoringFixture f("OK");
    f.Add("DL1AA", "20m", "DL");
    f.Add("DL1AA", "20m", "DL");               // dupe
    f.Add("W1AW", "20m", "W", "NA", "");       // no number
    f.Add("DL3CC", "30m", "DL");               // wrong band
    f.Add("", "20m", "DL");                    // blank call: ignored completely
    f.Add("DL4DD", "20M", "DL");               // passes the intake, no row of its own
    f.Add("OK2QQ", "80m", "OK", "EU", "XYZ");  // bad district: band keeps a zero row
    ScoreSummary s = f.Walk();
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.rows[0].band, "80m");
    EXPECT_EQ(s.rows[0].qsos, 0);
    EXPECT_EQ(s.rows[0].bad, 1);
    EXPECT_EQ(s.rows[1].band, "20m");
    EXPECT_EQ(s.rows[1].qsos, 1);
    EXPECT_EQ(s.rows[1].dupes, 1);
    EXPECT_EQ(s.rows[1].bad, 1);
    EXPECT_EQ(s.total.qsos, 2);  // 20m and 20M
    EXPECT_EQ(s.total.points, 6);
    EXPECT_EQ(s.total.dxcc, 1);  // 20M earns no multiplier
    EXPECT_EQ(s.total.bad, 3);
    EXPECT_EQ(s.total.dupes, 1);
}

TEST(ScoringWalk, LastQsoPointsComeFromTheLastCountedQsoOnTheLastBand) {
    ScoringFixture f("OK");
    f.Add("W1AW", "20m", "W", "NA").Add("DL1AA", "40m", "DL").Add("W1AW", "20m", "W", "NA");
    EXPECT_EQ(f.Walk().lastQsoPoints, 5);  // the dupe on 20m falls back to the earlier 20m QSO
    ScoringFixture g("OK");
    g.Add("DL1AA", "40m", "DL").Add("W1AW", "20m", "W", "NA", "");
    EXPECT_EQ(g.Walk().lastQsoPoints, 0);
}

TEST(ScoringWalk, RatesAtTheHourAndTenMinuteEdges) {
    struct Case {
        const char* name;
        double minutesBeforeLast;
        bool inHour, inTen;
    } cases[] = {
        {"59:59 is inside the hour", 59 + 59 / 60.0, true, false},
        {"59:59.6 is outside", 59 + 59.6 / 60.0, false, false},
        {"9:59 is inside ten minutes", 9 + 59 / 60.0, true, true},
        {"9:59.6 is outside ten minutes", 9 + 59.6 / 60.0, true, false},
        {"a later QSO is inside both", -30, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoringFixture f("OK");
        f.Add("W1AW", "20m", "W", "NA", "001", 100 - c.minutesBeforeLast).Add("DL1AA", "40m", "DL", "EU", "001", 99);
        f.Add("DL2BB", "20m", "DL", "EU", "001", 100);
        ScoreSummary s = f.Walk();
        EXPECT_EQ(s.qsoLastHour, 1 + c.inHour);
        EXPECT_EQ(s.pointsLastHour, 3 + (c.inHour ? 5 : 0));
        EXPECT_EQ(s.qsoLast10Min, 1 + c.inTen);
        EXPECT_EQ(s.pointsLast10Min, 3 + (c.inTen ? 5 : 0));
    }
}

TEST(ScoringWalk, ExportSessionHasNoRatesButLastPoints) {
    ScoringFixture f("OK");
    f.state.ExportRequested = 1;
    f.Add("W1AW", "20m", "W", "NA");
    ScoreSummary s = f.Walk();
    EXPECT_EQ(s.qsoLastHour + s.qsoLast10Min + s.pointsLastHour + s.pointsLast10Min, 0);
    EXPECT_EQ(s.lastQsoPoints, 5);
}

TEST(ScoringWalk, WorkedBandsSortIntoDisplayOrder) {
    struct Case {
        Strings worked, sorted;
    } cases[] = {
        {{"10m", "160m", "40m"}, {"160m", "40m", "10m"}},
        {{"20m", "30m", "20M", "15m", "160m", "80m", "40m", "10m"},
         {"160m", "80m", "40m", "30m", "20m", "20M", "15m", "10m"}},
        {{"2m", "70cm"}, {"70cm", "2m"}},
        // Bytes compare unsigned: 0xE9 sorts above 'z'.
        {{"zm", "\xE9m"}, {"\xE9m", "zm"}},
    };
    for (const Case& c : cases) {
        ScoringFixture f;
        for (const std::string& band : c.worked) f.Add("DL1AA", band, "DL");
        f.Walk();
        EXPECT_EQ(f.state.WorkedBands, c.sorted);
    }
}

TEST(ScoringWalk, ScoreMultipliesPointsBySumOfMultipliers) {
    ScoringFixture f("DL");
    // 10 DXCC and 5 districts on 20m, 100 points in all.
    const char* prefixes[] = {"F", "G", "I", "EA", "SP", "HA", "S5", "9A", "YU"};
    for (const char* p : prefixes) f.Add(std::string(p) + "1A", "20m", p, "EU");  // 9 x 3 points
    const char* districts[] = {"APA", "APB", "APC", "APD", "APE"};
    for (const char* d : districts) f.Add(std::string("OK1") + d, "20m", "OK", "EU", d);  // 5 x 10 points
    for (int i = 0; i < 23; ++i) f.Add("DL" + std::to_string(i) + "X", "20m", "DL");      // 23 x 1 point
    ScoreSummary s = f.Walk();
    EXPECT_EQ(s.total.points, 27 + 50 + 23);
    EXPECT_EQ(s.total.dxcc, 11);
    EXPECT_EQ(s.score, (11 + 5) * 100);
}

}  // namespace

// Each walk rewrites only what changed in the lists since the one before;
// after any sequence of intakes, removals and resets they must still be the
// lists one walk of a fresh session gives.
TEST(ScoringWalk, ListsAfterManyWalksEqualThoseOfOneFreshWalk) {
    struct Qso {
        const char *call, *band, *prefix, *exch;
    };
    const Qso first[] = {{"DL1AA", "20m", "DL", "001"},
                         {"OK1XY", "20m", "OK", "APA"},
                         {"OM3RR", "20m", "OM", "BAA"},
                         {"F5AB", "40m", "F", "002"},
                         {"OK2QQ", "40m", "OK", "BBE"}};
    // After the reset the prefixes come in another order: 20m gets the same
    // numbers as before the reset, which now name other texts.
    const Qso second[] = {{"F6CD", "20m", "F", "003"}, {"OM5ZZ", "40m", "OM", "BAB"}, {"DL7XX", "20m", "DL", "004"}};
    auto expectSameLists = [](const SessionState& a, const SessionState& b) {
        EXPECT_EQ(a.WorkedDxccByBand, b.WorkedDxccByBand);
        EXPECT_EQ(a.WorkedDistrictsByBand, b.WorkedDistrictsByBand);
    };
    auto add = [](ScoringFixture& f, const Qso& q) { f.Add(q.call, q.band, q.prefix, "EU", q.exch); };

    ScoringFixture live("DL");
    ScoringFixture fresh("DL");
    for (const Qso& q : first) {
        add(live, q);
        add(fresh, q);
        live.Walk();
    }
    ScoringFixture freshWalk = fresh;
    EXPECT_EQ(live.Walk().score, freshWalk.Walk().score);
    expectSameLists(live.state, freshWalk.state);

    // Removing the QSO that brought OK to 20m moves OM up in that list.
    QsoInput removed = InputOf(live.state.QsoLog[1]);
    ASSERT_TRUE(RemoveQso(live.state, removed, WorkFolder(live.files), live.diagnostics));
    ScoringFixture afterRemoval("DL");
    for (size_t i = 0; i < 5; ++i) {
        if (i != 1) add(afterRemoval, first[i]);
    }
    EXPECT_EQ(live.Walk().total.dxcc, afterRemoval.Walk().total.dxcc);
    expectSameLists(live.state, afterRemoval.state);

    // A new session as an OK station: other numbers, other points.
    live.state.QsoLog.Clear();
    live.state.WorkedBands.clear();
    live.state.OwnPrefix = "OK";
    live.state.OwnStationOkOm = 1;
    ScoringFixture afterReset("OK");
    for (const Qso& q : second) {
        add(live, q);
        add(afterReset, q);
    }
    const ScoreSummary got = live.Walk(), want = afterReset.Walk();
    EXPECT_EQ(got.total.points, want.total.points);
    ASSERT_EQ(got.rows.size(), want.rows.size());
    EXPECT_EQ(live.state.WorkedDxccByBand[3], (Strings{"F", "DL"}));
    expectSameLists(live.state, afterReset.state);
}

// A run of one band longer than the walk's 255-QSO stretches: every count
// must carry over the stretch boundaries, whatever falls on them.
TEST(ScoringWalk, LongRunsOnOneBandCountEveryQso) {
    ScoringFixture f("OK");
    int dupes = 0, bad = 0, counted = 0;
    for (int i = 0; i < 700; ++i) {
        if (i > 0 && i % 3 != 0) {
            f.Add("DL0A", "20m", "DL");  // the first QSO again: more dupes than a byte holds
            ++dupes;
        } else if (i % 11 == 5) {
            f.Add("W" + std::to_string(i) + "A", "20m", "W", "NA", "");  // no number
            ++bad;
        } else {
            f.Add("DL" + std::to_string(i) + "A", "20m", "DL");
            ++counted;
        }
    }
    const ScoreSummary s = f.Walk();
    ASSERT_EQ(s.rows.size(), 1u);
    EXPECT_EQ(s.rows[0].qsos, counted);
    EXPECT_EQ(s.rows[0].points, 3 * counted);
    EXPECT_EQ(s.rows[0].dupes, dupes);
    EXPECT_EQ(s.rows[0].bad, bad);
    EXPECT_EQ(s.rows[0].dxcc, 1);
}
