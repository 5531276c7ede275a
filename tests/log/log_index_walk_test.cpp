// The log's indexes must give exactly what a plain walk over the log in order
// gives: the intake's duplicate flags, the call check, the removal's choice of
// record and the journal after a removal. A randomised session over a small
// alphabet makes collisions of calls, bands, modes and times common.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "base/text.h"
#include "log/call_check.h"
#include "log/district_codes.h"
#include "log/journal.h"
#include "plugin/native/native_platform.h"
#include "plugin/session_intake.h"

namespace {

struct Expected {
    int bad = 0, dupe = 0, excluded = 0;
    std::string district;
};

bool ValidBand(const std::string& b) {
    for (const char* v : {"160m", "80m", "40m", "20m", "15m", "10m"}) {
        if (EqualsIgnoreCase(b, v)) return true;
    }
    return false;
}
bool ValidMode(const std::string& m) { return EqualsIgnoreCase(m, "SSB"); }

bool SameTime(const COleDateTime& a, const COleDateTime& b) {
    if (a.Status() == COleDateTime::valid && b.Status() == COleDateTime::valid) return a.Days() == b.Days();
    return a.Status() == b.Status();
}

// Flags of every QSO as the checks define them, duplicates by walking all
// earlier QSOs: only one that was not rejected makes a later one a dupe.
std::vector<Expected> WalkFlags(const std::vector<QsoInput>& log) {
    std::vector<Expected> out;
    for (size_t i = 0; i < log.size(); ++i) {
        const QsoInput& q = log[i];
        Expected e;
        bool passed = ValidBand(q.band) && ValidMode(q.mode) && !q.exchRcvd.empty() && !q.exchSent.empty();
        if (!passed) e.bad = 1;
        if (q.prefix == "OK" || q.prefix == "OM") {
            std::string code = TrimWhiteSpace(ToUpperAscii(q.exchRcvd));
            if (IsDistrictCode(code)) {
                e.district = code;
            } else if (passed) {
                e.bad = 1;
            }
        }
        for (size_t j = 0; j < i && passed; ++j) {
            if (log[j].call == q.call && log[j].band == q.band && log[j].mode == q.mode && !out[j].bad) {
                e.dupe = 1;
                break;
            }
        }
        e.excluded = e.bad || e.dupe;
        out.push_back(e);
    }
    return out;
}

struct WalkCheck {
    int code;
    bool copy;
    std::string exchange;
};

// The call check by walking the log: a rejected QSO gives its exchange but
// works neither the call nor the band nor the prefix.
WalkCheck WalkCallCheck(const std::vector<QsoInput>& log, const std::string& call, const std::string& mode,
                        const std::string& prefix, const std::string& band, const std::string& band2) {
    if (!EqualsIgnoreCase(band, band2) || !ValidBand(band) || !ValidMode(mode)) return {4, false, ""};
    if (prefix.empty()) return {1, false, ""};
    const std::vector<Expected> flags = WalkFlags(log);
    std::string remembered;
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].call != call) continue;
        remembered = log[i].exchRcvd;
        if (log[i].band == band && !flags[i].bad) return {0, false, ""};
    }
    bool bandWorked = false, prefixOnBand = false;
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].band != band || flags[i].bad) continue;
        bandWorked = true;
        prefixOnBand = prefixOnBand || log[i].prefix == prefix;
    }
    return {bandWorked && !prefixOnBand ? 2 : 1, true, remembered};
}

class LogIndexWalk : public ::testing::TestWithParam<unsigned> {
protected:
    // A journal the way the session start leaves it: header only.
    void StartJournal(SessionState& state, const char* name) {
        state.BadQsoFileName = name;
        memory.files[name] = std::string(kJournalHeader) + "\r\n";
    }
    std::string ReadAll(const std::string& name) { return memory.files[name]; }

    MemoryFileSystem memory;
    WorkFolder folder{memory};
};

template <typename T, size_t N>
const T& Pick(std::mt19937& random, const T (&items)[N]) {
    return items[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
}

TEST_P(LogIndexWalk, RandomSessionMatchesPlainWalk) {
    static const char* const kCalls[] = {"OK1A", "OK1B", "DL1C"};
    static const char* const kPrefixes[] = {"OK", "DL", ""};
    static const char* const kBands[] = {"20m", "40m", "20M", "30m"};
    static const char* const kModes[] = {"SSB", "ssb", "CW"};
    static const char* const kExchanges[] = {"", "001", " apa", "XYZ", "0123456789AB"};
    static const char* const kSent[] = {"", "005"};
    static const COleDateTime kTimes[] = {{45325.0, COleDateTime::valid},
                                          {45325.5, COleDateTime::valid},
                                          {45325.0, COleDateTime::null},
                                          {45325.5, COleDateTime::invalid}};
    std::mt19937 random(GetParam());
    auto randomQso = [&] {
        QsoInput q;
        q.ownCall = "OK1XYZ";
        q.call = Pick(random, kCalls);
        q.prefix = Pick(random, kPrefixes);
        q.band = Pick(random, kBands);
        q.mode = Pick(random, kModes);
        q.exchRcvd = Pick(random, kExchanges);
        q.exchSent = Pick(random, kSent);
        q.time = Pick(random, kTimes);
        q.freqHz = 14250000;
        return q;
    };

    CollectingDiagnostics diagnostics;
    SessionState state;
    StartJournal(state, "journal.txt");
    std::vector<QsoInput> walk;
    std::vector<std::string> workedBands;

    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        bool remove = !walk.empty() && random() % 3 == 0;
        QsoInput q = randomQso();
        if (remove && random() % 2 == 0) {
            q = walk[random() % walk.size()];
            if (random() % 4 == 0) q.time = Pick(random, kTimes);
        }
        if (!remove) {
            IntakeQso(state, q, folder, diagnostics);
            walk.push_back(q);
            if (std::find(workedBands.begin(), workedBands.end(), q.band) == workedBands.end()) {
                workedBands.push_back(q.band);
            }
        } else {
            auto it = std::find_if(walk.begin(), walk.end(), [&](const QsoInput& r) {
                return r.call == q.call && r.mode == q.mode && r.band == q.band && SameTime(r.time, q.time);
            });
            const std::string before = ReadAll(state.BadQsoFileName);
            ASSERT_EQ(RemoveQso(state, q, folder, diagnostics), it != walk.end());
            if (it == walk.end()) {
                ASSERT_EQ(ReadAll(state.BadQsoFileName), before) << "a failed removal leaves the journal";
            } else {
                const size_t index = static_cast<size_t>(it - walk.begin());
                walk.erase(it);
                if (walk.empty()) workedBands.clear();
                // A fresh session fed the remaining QSOs writes this journal.
                SessionState fresh;
                StartJournal(fresh, "fresh.txt");
                for (const QsoInput& r : walk) IntakeQso(fresh, r, folder, diagnostics);
                ASSERT_EQ(ReadAll(state.BadQsoFileName), ReadAll(fresh.BadQsoFileName)) << "removed " << index;
            }
        }

        const std::vector<Expected> expected = WalkFlags(walk);
        ASSERT_EQ(state.QsoLog.size(), walk.size());
        for (size_t i = 0; i < walk.size(); ++i) {
            const CInfo& r = state.QsoLog[i];
            SCOPED_TRACE(testing::Message() << "record " << i);
            ASSERT_EQ(r.m_call, walk[i].call);
            ASSERT_TRUE(SameTime(r.Time(), walk[i].time));
            ASSERT_EQ(r.m_bad, expected[i].bad);
            ASSERT_EQ(r.m_dupe, expected[i].dupe);
            ASSERT_EQ(r.m_excluded, expected[i].excluded);
            ASSERT_EQ(r.m_district, expected[i].district);
        }
        ASSERT_EQ(state.WorkedBands, workedBands);

        for (int c = 0; c < 3; ++c) {
            const std::string call = Pick(random, kCalls), mode = Pick(random, kModes),
                              prefix = Pick(random, kPrefixes), band = Pick(random, kBands);
            const std::string band2 = random() % 4 == 0 ? std::string(Pick(random, kBands)) : band;
            WalkCheck want = WalkCallCheck(walk, call, mode, prefix, band, band2);
            CallCheckResult got = CheckCall(state.QsoLog, RulesOf(state), call, mode, prefix, band, band2);
            SCOPED_TRACE(call + " " + mode + " " + prefix + " " + band + " " + band2);
            ASSERT_EQ(got.code, want.code);
            ASSERT_EQ(got.copyExchange, want.copy);
            if (want.copy) {
                ASSERT_EQ(got.previousExchange, want.exchange);
            }
        }
    }
    EXPECT_TRUE(diagnostics.problems.empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, LogIndexWalk, ::testing::Values(1u, 2u, 3u, 4u, 5u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "seed" + std::to_string(info.param);
                         });

}  // namespace
