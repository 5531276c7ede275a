// The log's indexes must give exactly what a plain walk over the log in order
// gives: the intake's duplicate flags, the call check, the removal's choice of
// record and the journal after a removal. A random mix of QSOs over a small
// alphabet makes collisions of calls, bands, modes and times common.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "log/call_check.h"
#include "log/district_codes.h"
#include "log/journal.h"
#include "log/qso_intake.h"
#include "tests/log/random_qso_mix.h"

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

class LogIndexWalk : public ::testing::TestWithParam<unsigned> {};

TEST_P(LogIndexWalk, RandomLogMatchesPlainWalk) {
    const CContestRules bands = MakeValidBands(), modes = MakeValidModes();
    const BandModeRules rules{bands, modes};
    RandomQsoMix mix(GetParam());
    ContestLog log;
    std::vector<std::string> workedBands, walkBands;
    std::vector<QsoInput> walk;

    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        if (walk.empty() || !mix.OneIn(3)) {
            const QsoInput q = mix.Next();
            AppendQso(log, workedBands, rules, q);
            walk.push_back(q);
            if (std::find(walkBands.begin(), walkBands.end(), q.band) == walkBands.end()) walkBands.push_back(q.band);
        } else {
            const QsoInput q = mix.ToRemove(walk);
            const auto removed = FirstMatching(walk, q);
            ASSERT_EQ(RemoveFromLog(log, rules, q), removed != walk.end());
            if (removed != walk.end()) {
                const size_t index = static_cast<size_t>(removed - walk.begin());
                walk.erase(removed);
                // A fresh log of the remaining QSOs has the same journal.
                ContestLog fresh;
                std::vector<std::string> freshBands;
                for (const QsoInput& r : walk) AppendQso(fresh, freshBands, rules, r);
                ASSERT_EQ(JournalText(log, rules), JournalText(fresh, rules)) << "removed " << index;
            }
        }

        const std::vector<Expected> expected = WalkFlags(walk);
        ASSERT_EQ(log.size(), walk.size());
        for (size_t i = 0; i < walk.size(); ++i) {
            const CInfo& r = log[i];
            SCOPED_TRACE(testing::Message() << "record " << i);
            ASSERT_EQ(r.m_call, walk[i].call);
            ASSERT_TRUE(SameTime(r.Time(), walk[i].time));
            ASSERT_EQ(r.m_bad, expected[i].bad);
            ASSERT_EQ(r.m_dupe, expected[i].dupe);
            ASSERT_EQ(r.m_excluded, expected[i].excluded);
            ASSERT_EQ(r.m_district, expected[i].district);
        }
        // Every band text the intake met, in the order first met.
        ASSERT_EQ(workedBands, walkBands);

        for (int c = 0; c < 3; ++c) {
            const RandomQsoMix::Question q = mix.CallCheckQuestion();
            SCOPED_TRACE(q.call + " " + q.mode + " " + q.prefix + " " + q.band + " " + q.band2);
            const WalkCheck want = WalkCallCheck(walk, q.call, q.mode, q.prefix, q.band, q.band2);
            const CallCheckResult got = CheckCall(log, rules, q.call, q.mode, q.prefix, q.band, q.band2);
            ASSERT_EQ(got.code, want.code);
            ASSERT_EQ(got.copyExchange, want.copy);
            if (want.copy) {
                ASSERT_EQ(got.previousExchange, want.exchange);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LogIndexWalk, ::testing::Values(1u, 2u, 3u, 4u, 5u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "seed" + std::to_string(info.param);
                         });

}  // namespace
