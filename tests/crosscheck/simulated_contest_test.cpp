// okom-check's verdicts against the truth of simulated contests: with 1 %
// of each error planted, nearly every planted NIL, busted call and busted
// exchange is found, and nearly every QSO judged faulty really is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "cli/contestgen/contest_simulator.h"
#include "crosscheck/cross_check.h"
#include "readers/log_reader.h"
#include "replay/file_io.h"

namespace {

// Both files must be installed on the machine. If one cannot be read, Simulate returns false and
// the test stops at its ASSERT_TRUE instead of being skipped.
const char kScp[] = "/usr/share/hamradio-files/MASTER.SCP";
const char kCty[] = "/usr/share/hamradio-files/cty.dat";

// The vectors run in parallel: index i is the same log in contest.logs, files and entrants, and
// later in the judgements. Each entrant holds a pointer to the qsos inside files, so files must
// outlive entrants and must not grow once entrants is filled. A copied Loaded would still point
// into the original.
struct Loaded {
    SimulatedContest contest;
    std::vector<LogFile> files;
    std::vector<EntrantQsos> entrants;
};

bool Simulate(const ContestSimOptions& o, Loaded& out, std::string& error) {
    std::ifstream ctyFile(kCty, std::ios::binary);
    CtyDatabase cty;
    std::string scp;
    if (!ctyFile || !cty.Load(ctyFile, error) || !ReadWholeFile(kScp, scp, error)) return false;
    if (!SimulateContest(o, ReadScpCalls(scp), cty, out.contest, error)) return false;
    // The first of two logs of one call is the folder's business
    // (ReadLogFolder), not the matching's.
    auto& logs = out.contest.logs;
    // This has to come before the logs are read, because files and entrants take their indices
    // from what remains here.
    logs.erase(std::remove_if(logs.begin(), logs.end(), [](const SimulatedLog& l) { return l.sentEarlier; }),
               logs.end());
    out.files.reserve(out.contest.logs.size());
    for (const SimulatedLog& l : out.contest.logs) out.files.push_back(ReadLog(l.text));
    // A loop of its own, so that the addresses are taken only when files has its final size.
    for (size_t i = 0; i < out.files.size(); ++i)
        out.entrants.push_back({out.contest.logs[i].call, &out.files[i].qsos});
    return true;
}

// The verdicts that count as blame in the precision figure. Dupe is among them although the
// default removal rules do not remove it; Unique, NotCheckable and OutOfPeriod are not.
bool Faulty(CrossVerdict v) {
    return v == CrossVerdict::Nil || v == CrossVerdict::BustedCall || v == CrossVerdict::BustedExchange ||
           v == CrossVerdict::WrongBand || v == CrossVerdict::BandUnclear || v == CrossVerdict::Dupe;
}

struct ContestCase {
    const char* name;
    size_t stations, qsos;
    uint64_t seed;
    bool everyKind = false;  // hour clocks, small logs, both miscopied, mutual busts, double entries, /P, second logs
};

// A failure and the test list name the contest, not the case's bytes.
void PrintTo(const ContestCase& c, std::ostream* out) {
    *out << c.name << " (" << c.stations << " stations, " << c.qsos << " QSOs, seed " << c.seed << ")";
}

class SimulatedContestTest : public ::testing::TestWithParam<ContestCase> {};

// Measures two things: how many planted errors get exactly the verdict the truth expects, and how
// many of the QSOs judged faulty the truth really names as faulty. Both must reach 99 %. The clock
// offset found for each log is checked as well.
TEST_P(SimulatedContestTest, FindsThePlantedErrorsAndBlamesNoCleanQso) {
    ContestSimOptions o;
    o.stations = GetParam().stations;
    o.qsos = GetParam().qsos;
    o.seed = GetParam().seed;
    o.bustedCallPercent = o.bustedExchangePercent = o.missingPercent = o.wrongBandPercent = 1;
    o.clockOffsetPercent = 10;
    if (GetParam().everyKind) {
        o.hourClockPercent = 5;
        o.smallLogPercent = 3;
        o.bustedBothPercent = o.mutualBustPercent = o.doubleEntryPercent = o.portableDroppedPercent = 1;
        o.secondLogPercent = 2;
        o.silentBustPercent = o.silentDistrictPercent = 1;
    }
    Loaded sim;
    std::string error;
    ASSERT_TRUE(Simulate(o, sim, error)) << error;
    CrossCheckOptions co;
    co.threads = 4;
    std::vector<LogJudgement> judged = CrossCheck(sim.entrants, co);
    ASSERT_EQ(judged.size(), sim.files.size());

    // Truth rows name a log by its file, while the judgements are numbered, so this map joins the
    // two. Logs erased in Simulate are not in it.
    std::map<std::string, size_t> logOfFile;
    for (size_t i = 0; i < sim.contest.logs.size(); ++i) logOfFile[sim.contest.logs[i].fileName] = i;
    // (log, line) of each QSO the truth names, with the verdict it should get.
    std::map<std::pair<size_t, int>, std::string> expected;
    std::map<size_t, int> offsets;
    for (const TruthRow& r : sim.contest.truth) {
        // Skipped before the lookup, since at() throws for a file name that is not in the map.
        if (r.kind == "second-log") continue;
        size_t log = logOfFile.at(r.file);
        if (r.kind == "clock-offset")
            offsets[log] = std::stoi(r.detail);
        else if (r.line > 0)
            expected[{log, r.line}] = r.expected;
    }
    ASSERT_GT(offsets.size(), 0u);
    for (size_t l = 0; l < judged.size(); ++l) {
        // A log without a planted offset must be judged to have none, so 0 is expected there.
        // Asking count first keeps the lookup from adding entries to offsets.
        int want = offsets.count(l) ? offsets[l] : 0;
        // A small log with a single QSO the other logs have gives no clock
        // to find: its one QSO is matched within the tolerance or not.
        if (want != 0 && std::abs(want) <= co.minutes && judged[l].comparedForOffset < 2) continue;
        EXPECT_EQ(judged[l].clockOffset, want) << sim.contest.logs[l].fileName;
    }

    std::map<std::string, std::pair<int, int>> found;  // expected verdict: found, planted
    int judgedFaulty = 0, reallyFaulty = 0;
    std::vector<std::string> wrongBlames;
    for (size_t l = 0; l < judged.size(); ++l) {
        for (size_t i = 0; i < judged[l].qsos.size(); ++i) {
            CrossVerdict v = judged[l].qsos[i].verdict;
            int line = sim.files[l].qsos[i].line;
            auto it = expected.find({l, line});
            // Recall: every planted QSO counts as planted, but as found only if the label matches
            // exactly. A QSO expected as BUSTED-CALL but judged NIL is a miss here.
            if (it != expected.end() && it->second != "CONFIRMED") {
                auto& f = found[it->second];
                ++f.second;
                if (VerdictLabel(v) == it->second) ++f.first;
            }
            if (!Faulty(v)) continue;
            ++judgedFaulty;
            // Precision is more lenient than recall: any faulty verdict on a QSO with a planted
            // error is justified, even of another kind. The BUSTED-CALL judged NIL that was a miss
            // above counts as really faulty here. A QSO the truth does not name, or expects to be
            // CONFIRMED, is blamed without cause.
            if (it != expected.end() && it->second != "CONFIRMED")
                ++reallyFaulty;
            else if (wrongBlames.size() < 10)
                wrongBlames.push_back(
                    sim.contest.logs[l].fileName + ":" + std::to_string(line) + " " + std::string(VerdictLabel(v)) +
                    " " + sim.files[l].qsos[i].call + " -> " +
                    (judged[l].qsos[i].otherLog >= 0
                         ? " other " + sim.contest.logs[judged[l].qsos[i].otherLog].fileName + ":" +
                               std::to_string(
                                   sim.files[judged[l].qsos[i].otherLog].qsos[judged[l].qsos[i].otherQso].line)
                         : std::string()) +
                    (it != expected.end() ? " truth " + it->second : std::string()));
        }
    }
    std::vector<const char*> kinds = {"NIL", "BUSTED-CALL", "BUSTED-EXCHANGE", "WRONG-BAND"};
    // Double entries are requested only in the everyKind case; elsewhere the check below for at
    // least one planted error could fail.
    if (GetParam().everyKind) kinds.push_back("DUPE");
    for (const char* kind : kinds) {
        auto [hit, planted] = found[kind];
        SCOPED_TRACE(kind);
        // With nothing planted the comparison below would read 0 >= 0 and pass without testing
        // anything.
        ASSERT_GT(planted, 0);
        // The 99 % limit in whole numbers, without rounding. Of 120 planted, 119 found pass (11900
        // >= 11880) and 118 fail (11800). Below 100 planted, a single miss fails: 49 of 50 gives
        // 4900 against 4950.
        EXPECT_GE(hit * 100, planted * 99) << hit << " of " << planted << " found";
    }
    ASSERT_GT(judgedFaulty, 0);
    std::string examples;
    for (const std::string& w : wrongBlames) examples += "\n  blamed without cause: " + w;
    EXPECT_GE(reallyFaulty * 100, judgedFaulty * 99)
        << reallyFaulty << " of " << judgedFaulty << " judged faulty are faulty" << examples;
}

// The last argument makes the case name part of the test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Seeds, SimulatedContestTest,
                         ::testing::Values(ContestCase{"small_dense", 80, 12000, 1}, ContestCase{"wide", 400, 60000, 7},
                                           ContestCase{"big", 1000, 200000, 2024},
                                           ContestCase{"every_kind", 400, 60000, 11, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The truth names the lines as the readers number them, the same seed
// plays the same contest, and each file names its own call.
TEST(ContestSimulator, TruthPointsAtTheLinesItNamesAndSeedsRepeat) {
    ContestSimOptions o;
    o.stations = 50;
    o.qsos = 4000;
    o.bustedCallPercent = o.bustedExchangePercent = o.missingPercent = o.wrongBandPercent = 2;
    o.adifPercent = 30;
    Loaded a, b;
    std::string error;
    ASSERT_TRUE(Simulate(o, a, error)) << error;
    // The second run uses the same options, seed included, so every log text must come out
    // identical.
    ASSERT_TRUE(Simulate(o, b, error)) << error;
    ASSERT_EQ(a.contest.logs.size(), b.contest.logs.size());
    for (size_t i = 0; i < a.contest.logs.size(); ++i) EXPECT_EQ(a.contest.logs[i].text, b.contest.logs[i].text);
    std::map<std::string, size_t> logOfFile;
    size_t lines = 0;
    for (size_t i = 0; i < a.contest.logs.size(); ++i) {
        logOfFile[a.contest.logs[i].fileName] = i;
        EXPECT_TRUE(a.files[i].problems.empty()) << a.contest.logs[i].fileName;
        lines += a.files[i].qsos.size();
    }
    // Together with the empty problem lists this shows that the readers took in every QSO line the
    // simulator wrote, neither dropping nor adding one.
    EXPECT_EQ(lines, a.contest.qsoLines);
    std::set<std::string> kinds;
    for (const TruthRow& r : a.contest.truth) {
        if (r.line == 0) continue;
        kinds.insert(r.kind);
        const LogFile& f = a.files[logOfFile.at(r.file)];
        auto q = std::find_if(f.qsos.begin(), f.qsos.end(), [&](const LoggedQso& x) { return x.line == r.line; });
        ASSERT_NE(q, f.qsos.end()) << r.file << ":" << r.line;
        // A busted call can have a row for either side of the contact. On the side that erred the
        // log holds the miscopied call, given in detail; a row expected to be CONFIRMED belongs to
        // a log that still shows the station worked.
        bool errorSide = r.expected != "CONFIRMED" && r.kind == "busted-call";
        EXPECT_EQ(q->call, errorSide ? r.detail : r.worked) << r.file << ":" << r.line;
        if (r.kind == "busted-exchange" && r.expected == "BUSTED-EXCHANGE") {
            EXPECT_EQ(q->exchRcvd, r.detail);
        }
    }
    // An exact set: each of the four requested kinds must occur on some line, and no kind that was
    // not asked for may.
    EXPECT_EQ(kinds, (std::set<std::string>{"busted-call", "busted-exchange", "missing", "wrong-band"}));
}

}  // namespace
