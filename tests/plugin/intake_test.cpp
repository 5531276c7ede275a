/*
 * Feeds QSOs to the session and checks both the stored record and the exact text of the journal.
 * Two tables drive most of it: a row holds small functions that alter the fixture's clean QSO, so
 * it spells out only what differs, and the contest is started anew for each row so that none sees
 * another's QSOs. The remaining tests cover the list of worked bands, a QSO that arrives before
 * any reset, and a journal that cannot be written. In those last two the QSO must still be stored
 * and judged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "tests/plugin/session_fixture.h"

namespace {

// One QSO, altered by change, and what must come of it. The journal text is compared whole, so an
// extra line fails a row just as a missing one does.
struct IntakeCase {
    const char* name;
    std::function<void(QsoInput&)> change;
    // With a single QSO in the log there can be no dupe, so the two flags agree in every row.
    int bad, excluded;
    // The code as stored, trimmed and in upper case. It stays empty when the code is refused or
    // when the prefix is neither OK nor OM.
    const char* district;
    const char* lines;  // journal after the header
};

// Band, mode and number are judged in that order, and each defect adds its own line. An unknown
// district is reported only when those three pass, yet an accepted one is stored even on a bad
// QSO. The line shows the exchange as received and then the code as judged: "xyz " with its blank,
// two separating blanks, then XYZ. The prefix is compared exactly, so "om" skips the district
// check.
TEST_F(SessionTest, IntakeFlagsAndJournalLines) {
    // clang-format off
    const IntakeCase cases[] = {
        {"clean QSO", [](QsoInput&) {}, 0, 0, "", ""},
        {"wrong band", [](QsoInput& q) { q.band = "30m"; }, 1, 1, "",
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123   WRONG BAND !!!\r\n"},
        {"band with a blank", [](QsoInput& q) { q.band = "20 m"; }, 1, 1, "",
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123   WRONG BAND !!!\r\n"},
        {"band and mode ignore letter case", [](QsoInput& q) { q.band = "20M"; q.mode = "ssb"; }, 0, 0, "", ""},
        {"wrong mode", [](QsoInput& q) { q.mode = "CW"; }, 1, 1, "",
         "QSO:  14250  CW  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123   WRONG MODE !!!\r\n"},
        {"no number received", [](QsoInput& q) { q.exchRcvd = ""; }, 1, 1, "",
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57     NO NUMBER !!!\r\n"},
        {"no number sent", [](QsoInput& q) { q.exchSent = ""; }, 1, 1, "",
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59    DL1ABC  57  123   NO NUMBER !!!\r\n"},
        {"every basic defect gets its own line",
         [](QsoInput& q) { q.band = "30m"; q.mode = "CW"; q.exchRcvd = ""; }, 1, 1, "",
         "QSO:  14250  CW  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57     WRONG BAND !!!\r\n"
         "QSO:  14250  CW  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57     WRONG MODE !!!\r\n"
         "QSO:  14250  CW  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57     NO NUMBER !!!\r\n"},
        {"wrong band and no number", [](QsoInput& q) { q.band = "30m"; q.exchSent = ""; }, 1, 1, "",
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59    DL1ABC  57  123   WRONG BAND !!!\r\n"
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59    DL1ABC  57  123   NO NUMBER !!!\r\n"},
        {"OK district trimmed and upper-cased", [](QsoInput& q) { q.prefix = "OK"; q.exchRcvd = " apa "; }, 0, 0,
         "APA", ""},
        {"OM district", [](QsoInput& q) { q.prefix = "OM"; q.exchRcvd = "VRT"; }, 0, 0, "VRT", ""},
        {"OK sends an unknown district", [](QsoInput& q) { q.prefix = "OK"; q.exchRcvd = "xyz "; }, 1, 1, "",
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  xyz   XYZ  OK/OM Districts Code not "
         "acceptable !!!\r\n"},
        {"OM station sending a Czech code is still accepted", [](QsoInput& q) { q.prefix = "OM"; q.exchRcvd = "APA"; },
         0, 0, "APA", ""},
        {"OK sends a serial number", [](QsoInput& q) { q.prefix = "OK"; }, 1, 1, "",
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123  123  OK/OM Districts Code not "
         "acceptable !!!\r\n"},
        {"DL is not checked for districts", [](QsoInput& q) { q.exchRcvd = "XYZ"; }, 0, 0, "", ""},
        {"prefix om is not OM", [](QsoInput& q) { q.prefix = "om"; }, 0, 0, "", ""},
        {"unknown district after a basic defect adds nothing",
         [](QsoInput& q) { q.prefix = "OK"; q.exchRcvd = "XYZ"; q.band = "30m"; }, 1, 1, "",
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  XYZ   WRONG BAND !!!\r\n"},
        {"accepted district is kept on a bad QSO", [](QsoInput& q) { q.prefix = "OK"; q.exchRcvd = "APA"; q.mode = "CW"; },
         1, 1, "APA", "QSO:  14250  CW  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  APA   WRONG MODE !!!\r\n"},
        {"kHz rounded down", [](QsoInput& q) { q.freqHz = 3799999; q.band = "75m"; }, 1, 1, "",
         "QSO:  3799  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123   WRONG BAND !!!\r\n"},
        {"frequency 0", [](QsoInput& q) { q.freqHz = 0; q.band = ""; }, 1, 1, "",
         "QSO:  0  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123   WRONG BAND !!!\r\n"},
        {"largest frequency", [](QsoInput& q) { q.freqHz = 4294967295u; q.band = "?"; }, 1, 1, "",
         "QSO:  4294967  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123   WRONG BAND !!!\r\n"},
        {"null date", [](QsoInput& q) { q.time = COleDateTime(0, COleDateTime::null); q.mode = "FM"; }, 1, 1, "",
         "QSO:  14250  FM    OK1XYZ  59  001  DL1ABC  57  123   WRONG MODE !!!\r\n"},
        {"invalid date", [](QsoInput& q) { q.time = COleDateTime(1e300, COleDateTime::valid); q.mode = "AM"; }, 1, 1,
         "", "QSO:  14250  AM  Invalid DateTime  OK1XYZ  59  001  DL1ABC  57  123   WRONG MODE !!!\r\n"},
        {"texts are written as given", [](QsoInput& q) { q.call = "\xC8\xFF  x"; q.band = "\x80"; }, 1, 1, "",
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  \xC8\xFF  x  57  123   WRONG BAND !!!\r\n"},
    };
    // clang-format on
    for (const IntakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the log and brings the journal back to its header, which the size and text
        // checks below count on.
        StartContest();
        QsoInput q = MakeQso();
        c.change(q);
        EXPECT_EQ(session.AddQso(q), 1);
        // Stops the test here if nothing was stored, as the next line takes a reference to record
        // 0.
        ASSERT_EQ(State().QsoLog.size(), 1u);
        const CInfo& r = State().QsoLog[0];
        EXPECT_EQ(r.m_bad, c.bad);
        EXPECT_EQ(r.m_excluded, c.excluded);
        EXPECT_EQ(r.m_dupe, 0);
        EXPECT_EQ(r.m_district, c.district);
        // Whole kHz by integer division: 3799999 Hz gives 3799, and the largest input gives
        // 4294967, which fits the signed field.
        EXPECT_EQ(r.m_freqKhz, static_cast<int32_t>(q.freqHz / 1000));
        EXPECT_EQ(Journal(), std::string(kHeaderLine) + c.lines);
    }
    // The reports gather over all rows, so one look at the end shows that no journal write failed
    // in any of them.
    EXPECT_TRUE(native.diagnostics.problems.empty());
}

// Two QSOs logged one after the other, each altered from its own fresh copy of the clean one.
struct DupeCase {
    const char* name;
    std::function<void(QsoInput&)> first, second;
    // Only the second QSO has an expected value, since the first has nothing before it and must
    // never be a dupe.
    int secondDupe;
    // The lines of both QSOs in the order they were logged, without the header.
    const char* lines;
};

// A dupe needs the same call, band and mode, letter for letter, as an earlier QSO that was not
// rejected. So 20M is a valid band and still another one than 20m. Time and exchange do not
// matter, except that a QSO with no exchange received is never a dupe. A QSO can be bad and a dupe
// at once and then gets two lines, the district first. The date 45000.0 counts days from
// 1899-12-30, which makes it 2023-03-15 at midnight.
TEST_F(SessionTest, DuplicatesAreJudgedAgainstEarlierQsos) {
    const auto same = [](QsoInput&) {};
    // clang-format off
    const DupeCase cases[] = {
        {"same call, band and mode", same, same, 1,
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123   DUPE !!!\r\n"},
        {"other band", same, [](QsoInput& q) { q.band = "40m"; }, 0, ""},
        {"band differs in letter case", same, [](QsoInput& q) { q.band = "20M"; }, 0, ""},
        {"mode differs in letter case", same, [](QsoInput& q) { q.mode = "ssb"; }, 0, ""},
        {"call differs in letter case", same, [](QsoInput& q) { q.call = "dl1abc"; }, 0, ""},
        {"other exchange and time still a dupe", same,
         [](QsoInput& q) { q.exchRcvd = "777"; q.time = COleDateTime(45000.0, COleDateTime::valid); }, 1,
         "QSO:  14250  SSB  2023-03-15 0000  OK1XYZ  59  001  DL1ABC  57  777   DUPE !!!\r\n"},
        {"no exchange received is never a dupe", same, [](QsoInput& q) { q.exchRcvd = ""; }, 0,
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57     NO NUMBER !!!\r\n"},
        // A station worked again after a rejected QSO counts: only a QSO
        // that was not rejected makes a later one a dupe.
        {"worked again after a wrong band", [](QsoInput& q) { q.band = "30m"; }, same, 0,
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123   WRONG BAND !!!\r\n"},
        {"worked again after a wrong mode", [](QsoInput& q) { q.mode = "CW"; }, same, 0,
         "QSO:  14250  CW  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123   WRONG MODE !!!\r\n"},
        {"worked again after no number", [](QsoInput& q) { q.exchSent = ""; }, same, 0,
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59    DL1ABC  57  123   NO NUMBER !!!\r\n"},
        {"worked again after a bad district", [](QsoInput& q) { q.prefix = "OM"; q.exchRcvd = "ROS"; },
         [](QsoInput& q) { q.prefix = "OM"; q.exchRcvd = "ROZ"; }, 0,
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  ROS  ROS  OK/OM Districts Code not "
         "acceptable !!!\r\n"},
        {"bad district twice", [](QsoInput& q) { q.prefix = "OK"; }, [](QsoInput& q) { q.prefix = "OK"; }, 0,
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123  123  OK/OM Districts Code not "
         "acceptable !!!\r\n"
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123  123  OK/OM Districts Code not "
         "acceptable !!!\r\n"},
        {"bad district on a dupe of a counted QSO", [](QsoInput& q) { q.prefix = "OK"; q.exchRcvd = "APA"; },
         [](QsoInput& q) { q.prefix = "OK"; }, 1,
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123  123  OK/OM Districts Code not "
         "acceptable !!!\r\n"
         "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123   DUPE !!!\r\n"},
    };
    // clang-format on
    for (const DupeCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartContest();
        QsoInput first = MakeQso(), second = MakeQso();
        c.first(first);
        c.second(second);
        session.AddQso(first);
        session.AddQso(second);
        ASSERT_EQ(State().QsoLog.size(), 2u);
        EXPECT_EQ(State().QsoLog[0].m_dupe, 0);
        EXPECT_EQ(State().QsoLog[1].m_dupe, c.secondDupe);
        // Either reason excludes the QSO. The expected value is 0 or 1, so a QSO that is both bad
        // and a dupe must hold 1 and not a sum.
        EXPECT_EQ(State().QsoLog[1].m_excluded, State().QsoLog[1].m_bad || c.secondDupe);
        EXPECT_EQ(Journal(), std::string(kHeaderLine) + c.lines);
    }
}

// The list takes the band text as it came, whether or not the QSO counts: 30m is listed though it
// is rejected, and 20M stands beside 20m. A band seen before adds nothing, so the six QSOs leave
// four entries.
TEST_F(SessionTest, WorkedBandsInOrderOfFirstSightExactly) {
    StartContest();
    for (const char* band : {"20m", "30m", "20M", "20m", "40m", "30m"}) {
        QsoInput q = MakeQso();
        q.band = band;
        session.AddQso(q);
    }
    // The extra parentheses keep the commas of the list from being read as separate macro
    // arguments.
    EXPECT_EQ(State().WorkedBands, (std::vector<std::string>{"20m", "30m", "20M", "40m"}));
}

// No contest is started here, so there is no journal to write to. The wrong band matters: a clean
// QSO would bring no line anyway, and an empty folder would then prove nothing.
TEST_F(SessionTest, QsoBeforeAnyResetIsStoredWithoutJournal) {
    QsoInput q = MakeQso();
    q.band = "30m";
    EXPECT_EQ(session.AddQso(q), 1);
    ASSERT_EQ(State().QsoLog.size(), 1u);
    EXPECT_EQ(State().QsoLog[0].m_bad, 1);
    EXPECT_TRUE(folder.Empty());
}

TEST_F(SessionTest, UnwritableJournalStillRecordsTheQso) {
    StartContest();
    // The session start has already created the file, so it must go before a folder can take its
    // name.
    std::filesystem::remove(kJournalName);
    std::filesystem::create_directory(kJournalName);  // a folder in the journal's place
    QsoInput q = MakeQso();
    // A rejected QSO is needed, as only one with a line to write runs into the blocked journal.
    q.mode = "CW";
    EXPECT_EQ(session.AddQso(q), 1);
    ASSERT_EQ(State().QsoLog.size(), 1u);
    EXPECT_EQ(State().QsoLog[0].m_bad, 1);
    EXPECT_EQ(State().QsoLog[0].m_excluded, 1);
    // Exactly one report for the one failed write. The removal and the reset below add one each,
    // which makes the three at the end.
    EXPECT_EQ(native.diagnostics.problems.size(), 1u);

    // The session start and the removal report it too, and still do their work.
    EXPECT_EQ(session.RemoveQso(q), 1);
    // The record goes even though the journal cannot be brought in line with the log.
    EXPECT_TRUE(State().QsoLog.empty());
    EXPECT_EQ(session.Reset(MakeReset()), 1);
    EXPECT_EQ(native.diagnostics.problems.size(), 3u);
}

}  // namespace
