// Random sequences of adds, removes, call checks and results over a small
// alphabet: after every step the session must look exactly like a fresh
// session fed the QSOs that remain, in their order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "plugin/native/native_platform.h"
#include "plugin/session.h"
#include "plugin/session_scoring.h"

namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives an empty string, not an error. Binary mode keeps the line ends
// as they were written.
std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes a folder named after the process ID the current one, since the journals are opened by bare
// file name and parallel runs would otherwise share them. Declare it before the sessions so that
// it is destroyed after them.
class ScopedWorkFolder {
public:
    ScopedWorkFolder() : m_old(fs::current_path()) {
        m_path = fs::temp_directory_path() / ("stats-property-" + std::to_string(::getpid()));
        fs::create_directories(m_path);
        fs::current_path(m_path);
    }
    ~ScopedWorkFolder() {
        // Leave the folder before deleting it, or the process would be left in a directory that no
        // longer exists. The error code keeps remove_all from throwing out of the destructor.
        fs::current_path(m_old);
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }

private:
    fs::path m_old, m_path;
};

// The end day is the one thing that differs between the two sessions compared. It is part of the
// journal's name, so each session writes a file of its own in the shared folder.
ResetInput SessionStart(int endDay) {
    ResetInput in;
    in.ownCall = "OK1ABC";
    in.ownPrefix = "OK";
    in.ownContinent = "EU";
    in.start = COleDateTime::FromParts(2026, 11, 14, 12, 0, 0);
    in.end = COleDateTime::FromParts(2026, 11, endDay, 12, 0, 0);
    return in;
}

// Must match the name the session gives its journal: two missing files both read as empty and
// would compare equal.
std::string JournalName(int endDay) { return "BadQSO_DoverARUZOZE_" + std::to_string(endDay) + "_11_2026.txt"; }

// A QSO from a small alphabet, so duplicates, bad QSOs and removals of
// several equal records come up often.
QsoInput RandomQso(std::mt19937& rng) {
    // Listing an item twice doubles its chance, so SSB comes up two times in three. The bounds are
    // inclusive, hence size minus one.
    auto pick = [&rng](std::initializer_list<const char*> items) {
        std::uniform_int_distribution<size_t> d(0, items.size() - 1);
        return std::string(*(items.begin() + d(rng)));
    };
    QsoInput q;
    q.ownCall = "OK1ABC";
    q.call = pick({"DL1AA", "OK2BB", "OM3CC", "W1AW", ""});
    // 20M tests that letter case is ignored, and 30m is an amateur band outside the contest.
    q.band = pick({"20m", "40m", "20M", "30m"});
    q.mode = pick({"SSB", "SSB", "CW"});
    // An empty call gives an empty prefix, as substr(0, 2) of an empty string is empty.
    q.prefix = q.call.substr(0, 2) == "DL" ? "DL" : q.call.substr(0, 2) == "W1" ? "W" : q.call.substr(0, 2);
    q.continent = q.prefix == "W" ? "NA" : "EU";
    q.exchRcvd = pick({"APA", "BAA", "xyz", "001", ""});
    q.exchSent = pick({"001", "002", ""});
    q.rstSent = q.rstRcvd = "59";
    q.freqHz = 14200000;
    std::uniform_int_distribution<int> minute(0, 3);
    // One of four start minutes, as a fraction of a day (1440 minutes), so equal times are
    // frequent.
    q.time = COleDateTime(COleDateTime::FromParts(2026, 11, 14, 12, 0, 0).Days() + minute(rng) / 1440.0, 0);
    return q;
}

// Rows with every count zero exist only in a session whose band lost all
// its QSOs to removals.
std::vector<BandTally> NonZeroRows(const std::vector<BandTally>& rows) {
    std::vector<BandTally> out;
    for (const BandTally& r : rows) {
        if (r.qsos || r.points || r.dxcc || r.districts || r.dupes || r.bad) out.push_back(r);
    }
    return out;
}

// Replays the remaining records into a new session and compares flags, journals and scores. The
// records are taken in log order because which of two equal QSOs is the duplicate depends on it.
void ExpectSameAsFreshSession(Session& session, int step) {
    SCOPED_TRACE("step " + std::to_string(step));
    NativePlatform freshPlatform;
    Session fresh(freshPlatform.platform);
    fresh.Reset(SessionStart(16));
    for (const CInfo& r : session.State().QsoLog.Records()) fresh.AddQso(InputOf(r));

    const auto& a = session.State().QsoLog.Records();
    const auto& b = fresh.State().QsoLog.Records();
    // ASSERT leaves only this function, so the caller has to check for failure itself.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        EXPECT_EQ(a[i].m_bad, b[i].m_bad);
        EXPECT_EQ(a[i].m_dupe, b[i].m_dupe);
        EXPECT_EQ(a[i].m_excluded, b[i].m_excluded);
        EXPECT_EQ(a[i].m_district, b[i].m_district);
    }
    EXPECT_EQ(ReadFile(JournalName(15)), ReadFile(JournalName(16)));

    ScoreSummary mine = RunScoringWalk(session.State());
    ScoreSummary theirs = RunScoringWalk(fresh.State());
    EXPECT_EQ(mine.score, theirs.score);
    EXPECT_EQ(mine.total.qsos, theirs.total.qsos);
    EXPECT_EQ(mine.total.points, theirs.total.points);
    EXPECT_EQ(mine.total.dxcc, theirs.total.dxcc);
    EXPECT_EQ(mine.total.districts, theirs.total.districts);
    EXPECT_EQ(mine.total.dupes, theirs.total.dupes);
    EXPECT_EQ(mine.total.bad, theirs.total.bad);
    EXPECT_EQ(mine.lastQsoPoints, theirs.lastQsoPoints);
    // Compare only after the empty rows are dropped, since the fresh session never saw a band
    // whose QSOs were all removed.
    std::vector<BandTally> rowsA = NonZeroRows(mine.rows), rowsB = NonZeroRows(theirs.rows);
    ASSERT_EQ(rowsA.size(), rowsB.size());
    for (size_t i = 0; i < rowsA.size(); ++i) {
        EXPECT_EQ(rowsA[i].band, rowsB[i].band);
        EXPECT_EQ(rowsA[i].qsos, rowsB[i].qsos);
        EXPECT_EQ(rowsA[i].dxcc, rowsB[i].dxcc);
        EXPECT_EQ(rowsA[i].districts, rowsB[i].districts);
    }
}

TEST(SessionProperty, EveryStepMatchesAFreshSessionFedTheRemainingLog) {
    ScopedWorkFolder folder;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        NativePlatform platform;
        Session session(platform.platform);
        session.Reset(SessionStart(15));
        std::vector<QsoInput> added;
        // Of ten equally likely actions, 0 to 4 add, 5 to 7 remove, 8 checks a call and 9 asks for
        // the result. The first step always adds, as there is nothing to remove yet.
        for (int step = 0; step < 60; ++step) {
            std::uniform_int_distribution<int> action(0, 9);
            int a = action(rng);
            if (a < 5 || added.empty()) {
                added.push_back(RandomQso(rng));
                session.AddQso(added.back());
            } else if (a < 8) {
                // Remove something that was added (perhaps already removed).
                std::uniform_int_distribution<size_t> which(0, added.size() - 1);
                // The list of added QSOs never shrinks, so a removal may find no match in the log
                // and must then change nothing.
                session.RemoveQso(added[which(rng)]);
            } else if (a == 8) {
                char buffer[10] = {};
                QsoInput probe = RandomQso(rng);
                session.CheckCall({probe.call, probe.mode, probe.prefix, probe.band, probe.band}, buffer);
                // The buffer starts zeroed, and its last byte must still be the terminator after
                // the call.
                EXPECT_EQ(buffer[9], '\0');
            } else {
                int out = 0;
                session.GetResult(&out);
                // Starts at 0, so the -1 can only have come from the call.
                EXPECT_EQ(out, -1);
            }
            ExpectSameAsFreshSession(session, step);
            // Stop at the first step that differs; later steps would mostly repeat the same
            // failure. The traces name the seed and step to run again.
            if (HasFatalFailure() || HasFailure()) return;
        }
    }
}

}  // namespace
