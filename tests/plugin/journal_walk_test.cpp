// The session's journal file after any mix of intakes and removals: lines
// appended while the file is in step, the whole file replaced after a
// removal that re-judges a QSO. Whatever the way, the file holds what a
// fresh session fed the QSOs still logged writes, and a removal that finds
// nothing leaves it as it was. The QSOs come from a small alphabet, so
// dupes and rejected QSOs that a removal re-judges are common.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log/journal.h"
#include "plugin/native/native_platform.h"
#include "plugin/session_intake.h"
#include "tests/log/random_qso_mix.h"

namespace {

class JournalWalk : public ::testing::TestWithParam<unsigned> {
protected:
    // The journal as the session start makes it: created anew over an
    // earlier session's lines, the header alone.
    void StartJournal(SessionState& state, const char* name) {
        state.BadQsoFileName = name;
        memory.files[name] = "an earlier session's lines\r\n";
        RewriteJournal(state, folder, diagnostics);
        ASSERT_EQ(memory.files[name], std::string(kJournalHeader) + "\r\n");
    }

    MemoryFileSystem memory;
    WorkFolder folder{memory};
    CollectingDiagnostics diagnostics;
};

TEST_P(JournalWalk, FileIsWhatAFreshSessionWrites) {
    RandomQsoMix mix(GetParam());
    SessionState state;
    StartJournal(state, "journal.txt");
    std::vector<QsoInput> logged;

    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        if (logged.empty() || !mix.OneIn(3)) {
            const QsoInput q = mix.Next();
            IntakeQso(state, q, folder, diagnostics);
            logged.push_back(q);
        } else {
            const QsoInput q = mix.ToRemove(logged);
            const auto removed = FirstMatching(logged, q);
            const std::string before = memory.files["journal.txt"];
            ASSERT_EQ(RemoveQso(state, q, folder, diagnostics), removed != logged.end());
            if (removed == logged.end()) {
                ASSERT_EQ(memory.files["journal.txt"], before) << "a removal that finds nothing leaves the journal";
                continue;
            }
            logged.erase(removed);
            if (logged.empty()) {
                ASSERT_TRUE(state.WorkedBands.empty());
            }
        }
        SessionState fresh;
        StartJournal(fresh, "fresh.txt");
        for (const QsoInput& r : logged) IntakeQso(fresh, r, folder, diagnostics);
        ASSERT_EQ(memory.files["journal.txt"], memory.files["fresh.txt"]);
    }
    EXPECT_TRUE(diagnostics.problems.empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, JournalWalk, ::testing::Values(1u, 2u, 3u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "seed" + std::to_string(info.param);
                         });

}  // namespace
