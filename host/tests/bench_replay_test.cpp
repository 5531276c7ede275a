// The benchmark mode over the linked-in core: it must take the QSOs of a
// host script, make up new stations when the script runs short, and leave
// the plug-in with exactly the log it replayed.
#include <gtest/gtest.h>

#include "host/bench_replay.h"
#include "host/linked_exports.h"
#include "plugin/module_session.h"

namespace {

const char kScript[] =
    "# two QSOs\n"
    "reset\t0\tOK1ABC\t2026-03-07 12:00\t2026-03-08 12:00\tOK\tEU\n"
    "add\tOK1ABC\tDL1AA\t2026-03-07 12:01\t14200000\tSSB\t59\t59\t001\t005\tDL\tEU\t20m\n"
    "add\tOK1ABC\tOK2BB\t2026-03-07 12:02\t7050000\tSSB\t59\t59\t002\tAPA\tOK\tEU\t40m\n";

TEST(BenchReplay, ReplaysTheScriptsQsosAndMoreStationsWhenItRunsShort) {
    BenchReport report;
    std::string error;
    ASSERT_TRUE(RunBenchReplay(
        LinkedExportTable(), kScript, 5, [] { return uint64_t{1000}; }, report, error))
        << error;
    EXPECT_EQ(report.qsos, 5u);
    const ContestLog& log = ModuleSession().State().QsoLog;
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0].m_call, "DL1AA");
    EXPECT_EQ(log[1].m_district, "APA");
    EXPECT_EQ(log[2].m_call, "X1DL1AA");  // worked again by a new station: no dupe
    EXPECT_EQ(log[2].m_dupe, 0);
    EXPECT_EQ(ModuleSession().State().OwnCall, "OK1ABC");
    std::string text = FormatBenchReport(report);
    EXPECT_NE(text.find("bench-qsos 5\n"), std::string::npos);
    EXPECT_NE(text.find("slowest-ms GetResult0 "), std::string::npos);
    EXPECT_NE(text.find("mean-ms GetResult0 "), std::string::npos);
}

TEST(BenchReplay, MakesUpALogWithoutAScriptAndRejectsAScriptWithoutQsos) {
    BenchReport report;
    std::string error;
    ASSERT_TRUE(RunBenchReplay(
        LinkedExportTable(), "", 300, [] { return uint64_t{0}; }, report, error));
    EXPECT_EQ(ModuleSession().State().QsoLog.size(), 300u);
    EXPECT_FALSE(RunBenchReplay(
        LinkedExportTable(), "# nothing\nresult\n", 3, [] { return uint64_t{0}; }, report, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
