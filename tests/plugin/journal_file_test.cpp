// How the journal file is written: replaced whole in one step, never
// appended to unless it is this session's, and not written at all when its
// lines would not change.
#include <sys/stat.h>
#include <utime.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/plugin/session_fixture.h"

namespace {

// A file written in any way, in place or replaced, no longer has the
// modification time it was given.
constexpr time_t kLongAgo = 1000000000;
void MarkLongAgo(const char* name) {
    const utimbuf times{kLongAgo, kLongAgo};
    ASSERT_EQ(utime(name, &times), 0);
}
bool WrittenSinceMarked(const char* name) {
    struct stat info {};
    return stat(name, &info) != 0 || info.st_mtime != kLongAgo;
}

class JournalFileTest : public SessionTest {
protected:
    QsoInput Qso(const char* call, const char* band, int minute) {
        QsoInput q = MakeQso();
        q.call = call;
        q.band = band;
        q.time = COleDateTime(MakeQso().time.Days() + minute / 1440.0, COleDateTime::valid);
        return q;
    }
    std::string Line(const char* call, int minute, const char* message) {
        return "QSO:  14250  SSB  2024-02-03 10" + std::to_string(15 + minute) + "  OK1XYZ  59  001  " + call +
               "  57  123" + message + "\r\n";
    }
};

TEST_F(JournalFileTest, RemovalWritesTheFileOnlyWhenItsLinesChange) {
    const struct {
        const char* name;
        int removed;  // index into the QSOs below, -1 for one never logged
        bool written;
        bool keepsWrongBand, keepsDupe;
    } cases[] = {
        {"a counted QSO that re-judges nothing", 3, false, true, true},
        {"a QSO that was never logged", -1, false, true, true},
        {"the QSO on a wrong band", 1, true, false, true},
        {"the original of a dupe, which then counts", 0, true, true, false},
        {"the dupe", 2, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartContest();
        const QsoInput qsos[] = {Qso("DL1ABC", "20m", 0), Qso("SP9XX", "30m", 1), Qso("DL1ABC", "20m", 2),
                                 Qso("OK2AA", "20m", 3)};
        for (const QsoInput& q : qsos) session.AddQso(q);
        const std::string wrongBand = Line("SP9XX", 1, "   WRONG BAND !!!");
        const std::string dupe = Line("DL1ABC", 2, "   DUPE !!!");
        ASSERT_EQ(Journal(), kHeaderLine + wrongBand + dupe);
        MarkLongAgo(kJournalName);

        session.RemoveQso(c.removed >= 0 ? qsos[c.removed] : Qso("G0XXX", "20m", 9));
        EXPECT_EQ(WrittenSinceMarked(kJournalName), c.written);
        EXPECT_EQ(Journal(), kHeaderLine + (c.keepsWrongBand ? wrongBand : "") + (c.keepsDupe ? dupe : ""));
        EXPECT_FALSE(std::filesystem::exists(std::string(kJournalName) + ".tmp"));
    }
}

// Another program that holds the journal at the session start is played by
// a folder where the new file would go: the journal cannot be created anew.
TEST_F(JournalFileTest, SessionStartThatCannotCreateItNeverAppendsToTheOldOne) {
    StartContest();
    const QsoInput wrongBand = Qso("SP9XX", "30m", 1), dupeOf = Qso("DL1ABC", "20m", 0), dupe = Qso("DL1ABC", "20m", 2);
    for (const QsoInput& q : {dupeOf, wrongBand, dupe}) session.AddQso(q);
    const std::string earlierSession = Journal();
    ASSERT_EQ(earlierSession, kHeaderLine + Line("SP9XX", 1, "   WRONG BAND !!!") + Line("DL1ABC", 2, "   DUPE !!!"));

    const std::string blocker = std::string(kJournalName) + ".tmp";
    std::filesystem::create_directory(blocker);
    StartContest();
    // The host sends its log again: the old session's lines are not listed
    // a second time, and the file stays as it was.
    for (const QsoInput& q : {dupeOf, wrongBand}) session.AddQso(q);
    EXPECT_EQ(Journal(), earlierSession);
    EXPECT_FALSE(native.diagnostics.problems.empty());

    // Free again: the next journal write is the whole journal of this session.
    std::filesystem::remove(blocker);
    session.AddQso(dupe);
    EXPECT_EQ(Journal(), kHeaderLine + Line("SP9XX", 1, "   WRONG BAND !!!") + Line("DL1ABC", 2, "   DUPE !!!"));
    session.AddQso(Qso("OK2AA", "40m", 4));
    session.AddQso(Qso("OK2AA", "40m", 5));
    EXPECT_EQ(Journal(), kHeaderLine + Line("SP9XX", 1, "   WRONG BAND !!!") + Line("DL1ABC", 2, "   DUPE !!!") +
                             Line("OK2AA", 5, "   DUPE !!!"));
}

}  // namespace
