/*
 * Logs a few QSOs through a session, takes one out again by handing in a QSO with equal fields,
 * and checks both the records left in memory and the exact bytes of the journal. Clean QSOs leave
 * no line there, so a QSO that is judged anew shows as a line gained or lost. Apart from the last
 * test, each one starts a contest first, since that reset names and creates the journal. The
 * expected texts rest on the fixture's QSO at 10:15:30, with later QSOs shifted by whole minutes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/plugin/session_fixture.h"

namespace {

// The fields alone, without reason or line end, so that a test can append the mark it expects. The
// journal drops the seconds: 10:15:30 reads 1015.
const char kCleanLine[] = "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123";

// Keeps the three QSOs as members because a removal finds its record by comparing fields: a test
// has to hand in the same values it logged.
class RemovalTest : public SessionTest {
protected:
    // DL1ABC on 20m, a QSO on a wrong band, DL1ABC again (a dupe), each a
    // minute apart.
    void LogOriginalBadAndDupe() {
        StartContest();
        original = MakeQso();
        wrongBand = MakeQso();
        wrongBand.call = "SP9XX";
        wrongBand.band = "30m";
        // COleDateTime counts in days, so 1.0 / 1440 is one minute: 10:15:30 becomes 10:16:30 and
        // the journal shows 1016.
        wrongBand.time = COleDateTime(original.time.Days() + 1.0 / 1440, COleDateTime::valid);
        dupe = MakeQso();
        dupe.time = COleDateTime(original.time.Days() + 2.0 / 1440, COleDateTime::valid);
        // The order counts: a QSO is judged against those logged before it, so the original has to
        // go in ahead of its dupe.
        for (const QsoInput* q : {&original, &wrongBand, &dupe}) session.AddQso(*q);
        ASSERT_EQ(Journal(), std::string(kHeaderLine) + wrongBandLine + dupeLine);
    }

    QsoInput original, wrongBand, dupe;
    // The frequency still reads 14250, since the QSO was changed in its band field alone and that
    // field decides the mark.
    const std::string wrongBandLine =
        "QSO:  14250  SSB  2024-02-03 1016  OK1XYZ  59  001  SP9XX  57  123   WRONG BAND !!!\r\n";
    const std::string dupeLine = "QSO:  14250  SSB  2024-02-03 1017  OK1XYZ  59  001  DL1ABC  57  123   DUPE !!!\r\n";
};

TEST_F(RemovalTest, DupeOfTheRemovedQsoCountsAgainAndOtherLinesStay) {
    LogOriginalBadAndDupe();
    EXPECT_EQ(session.RemoveQso(original), 1);
    ASSERT_EQ(State().QsoLog.size(), 2u);
    // The records close up after the removal: the wrong-band QSO moves from index 1 to 0 and the
    // former dupe from 2 to 1.
    const CInfo& former = State().QsoLog[1];
    EXPECT_EQ(former.m_dupe, 0);
    EXPECT_EQ(former.m_excluded, 0);
    EXPECT_EQ(State().QsoLog[0].m_excluded, 1);
    // The former dupe is clean now, so its line goes, while the wrong-band line is the same as
    // before.
    EXPECT_EQ(Journal(), std::string(kHeaderLine) + wrongBandLine);
}

TEST_F(RemovalTest, RemovingTheDupeDropsOnlyItsLine) {
    LogOriginalBadAndDupe();
    // Original and dupe share call, band and mode; the date, two minutes later, is what picks the
    // right record.
    session.RemoveQso(dupe);
    EXPECT_EQ(State().QsoLog.size(), 2u);
    EXPECT_EQ(Journal(), std::string(kHeaderLine) + wrongBandLine);
    session.RemoveQso(wrongBand);
    // With the last marked QSO gone the file falls back to its header, not to nothing.
    EXPECT_EQ(Journal(), kHeaderLine);
}

// Three equal QSOs are logged as one counted and two dupes. Taking one out leaves a counted QSO
// and one dupe, so the journal shrinks from two dupe lines to one.
TEST_F(RemovalTest, TakesTheFirstMatchingRecordOnly) {
    StartContest();
    const QsoInput q = MakeQso();
    session.AddQso(q);
    session.AddQso(q);
    session.AddQso(q);
    session.RemoveQso(q);
    ASSERT_EQ(State().QsoLog.size(), 2u);
    EXPECT_EQ(State().QsoLog[0].m_dupe, 0);
    EXPECT_EQ(State().QsoLog[1].m_dupe, 1);
    EXPECT_EQ(Journal(), std::string(kHeaderLine) + kCleanLine + "   DUPE !!!\r\n");
}

// DL1ABC first without a number sent (rejected), then counted, then again
// (a dupe of the counted one). Removing a QSO re-judges the others as a
// fresh intake of those left would.
TEST_F(RemovalTest, RejudgesAfterARejectedFirstQso) {
    // An empty number keeps the blanks on both sides of it, hence the four between 59 and DL1ABC.
    const std::string noNumberLine =
        "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59    DL1ABC  57  123   NO NUMBER !!!\r\n";
    // A rejected QSO makes no later one a dupe. With the counted QSO removed, the third has just
    // the rejected one before it and counts, so the flags are {0, 0}; with the rejected one
    // removed, the third stays a dupe of the second, {0, 1}.
    const struct {
        const char* name;
        int removed;
        int dupes[2];  // of the two records left
        std::string journal;
    } cases[] = {
        {"the rejected first QSO", 0, {0, 1}, dupeLine},
        {"the counted QSO", 1, {0, 0}, noNumberLine},
        {"the dupe", 2, {0, 0}, noNumberLine},
    };
    // The cases share one session: the reset at the top of the pass empties the log and starts the
    // journal anew.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartContest();
        QsoInput qsos[3] = {MakeQso(), MakeQso(), MakeQso()};
        qsos[0].exchSent = "";
        qsos[1].time = COleDateTime(qsos[0].time.Days() + 1.0 / 1440, COleDateTime::valid);
        qsos[2].time = COleDateTime(qsos[0].time.Days() + 2.0 / 1440, COleDateTime::valid);
        for (const QsoInput& q : qsos) session.AddQso(q);
        // The counted QSO at 10:16 leaves no line. The third is shifted by two minutes like the
        // fixture's dupe, so dupeLine fits it as well.
        ASSERT_EQ(Journal(), std::string(kHeaderLine) + noNumberLine + dupeLine);

        session.RemoveQso(qsos[c.removed]);
        ASSERT_EQ(State().QsoLog.size(), 2u);
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(State().QsoLog[i].m_dupe, c.dupes[i]) << "record " << i;
        EXPECT_EQ(Journal(), std::string(kHeaderLine) + c.journal);
    }
}

// One removal request against a log of a single QSO: the QSO is stored with the date in logged,
// change alters the copy used as the request, and removed tells whether the two should still
// match.
struct MatchCase {
    const char* name;
    COleDateTime logged;
    std::function<void(QsoInput&)> change;
    bool removed;
};

TEST_F(RemovalTest, MatchesCallModeBandAndDate) {
    const COleDateTime t = MakeQso().time;
    // The number in a null or invalid date is arbitrary: the cases below pair different numbers
    // under one status and expect a match.
    const COleDateTime null(0.0, COleDateTime::null), invalid(1.0, COleDateTime::invalid);
    const MatchCase cases[] = {
        {"same QSO", t, [](QsoInput&) {}, true},
        {"fields that are not compared", t,
         [](QsoInput& q) {
             // Report, frequency, prefix and own call take no part in the comparison, so the
             // request still finds its record.
             q.exchRcvd = "9";
             q.freqHz = 7;
             q.prefix = "OK";
             q.ownCall = "X";
         },
         true},
        {"one second later", t, [&](QsoInput& q) { q.time = COleDateTime(t.Days() + 1.0 / 86400, 0); }, false},
        {"call in other case", t, [](QsoInput& q) { q.call = "dl1abc"; }, false},
        {"band in other case", t, [](QsoInput& q) { q.band = "20M"; }, false},
        {"mode in other case", t, [](QsoInput& q) { q.mode = "ssb"; }, false},
        {"null against valid", t, [&](QsoInput& q) { q.time = null; }, false},
        {"null against null", null, [&](QsoInput& q) { q.time = COleDateTime(5.0, COleDateTime::null); }, true},
        {"invalid dates compare by status only", invalid,
         [](QsoInput& q) { q.time = COleDateTime(99.0, COleDateTime::invalid); }, true},
        {"invalid against null", invalid, [&](QsoInput& q) { q.time = null; }, false},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartContest();
        QsoInput logged = MakeQso();
        logged.time = c.logged;
        logged.band = "30m";  // gives the journal a line to keep or lose
        session.AddQso(logged);
        QsoInput request = logged;
        c.change(request);
        const std::string before = Journal();
        // The result is 1 for a miss too, so the log size and the journal have to show whether a
        // record was taken.
        EXPECT_EQ(session.RemoveQso(request), 1);
        EXPECT_EQ(State().QsoLog.size(), c.removed ? 0u : 1u);
        EXPECT_EQ(Journal(), c.removed ? std::string(kHeaderLine) : before);
    }
}

TEST_F(RemovalTest, EmptyLogClearsWorkedBandsAndBandLists) {
    StartContest();
    QsoInput a = MakeQso(), b = MakeQso();
    b.call = "SP9XX";
    b.band = "40m";
    session.AddQso(a);
    session.AddQso(b);
    // Set by hand, so the test has known entries to watch, whatever the two intakes put there.
    State().WorkedDxccByBand[3] = {"DL"};
    State().WorkedDistrictsByBand[2] = {"APA"};

    session.RemoveQso(b);  // worked bands stay while anything is logged
    // 40m stays although its one QSO has just gone: the list is cleared with the last QSO, not
    // trimmed band by band.
    EXPECT_EQ(State().WorkedBands, (std::vector<std::string>{"20m", "40m"}));
    EXPECT_EQ(State().WorkedDxccByBand[3].size(), 1u);

    session.RemoveQso(a);
    EXPECT_TRUE(State().WorkedBands.empty());
    for (int k = 0; k < kBandCount; ++k) {
        EXPECT_TRUE(State().WorkedDxccByBand[k].empty());
        EXPECT_TRUE(State().WorkedDistrictsByBand[k].empty());
    }
}

TEST_F(RemovalTest, ArmsTheRefreshWhetherFoundOrNot) {
    StartContest();
    // Cleared by hand so that a 1 afterwards comes from the removal and not from the start of the
    // contest.
    State().RefreshArmed = 0;
    EXPECT_EQ(session.RemoveQso(MakeQso()), 1);  // nothing logged
    EXPECT_EQ(State().RefreshArmed, 1);
    EXPECT_EQ(windows.refreshPosts, 0);  // no setup window to tell

    // With the window there, the intake and the removal together make one post.
    windows.setupWindow = true;
    session.AddQso(MakeQso());
    session.RemoveQso(MakeQso());
    EXPECT_EQ(windows.refreshPosts, 1);
}

// The journal gets its name at the reset. Before that, intake and removal work on the log in
// memory and create no file.
TEST_F(RemovalTest, BeforeAnyResetNoJournalIsWritten) {
    session.AddQso(MakeQso());
    session.RemoveQso(MakeQso());
    EXPECT_TRUE(State().QsoLog.empty());
    EXPECT_TRUE(folder.Empty());
}

}  // namespace
