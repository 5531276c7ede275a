// okom-contestgen's command line as scripts meet it: a usage error says why
// on standard error alone, exits 2 and writes no contest; the options that
// set the same rates count in the order given.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/cli/program_folder.h"

namespace {

class ContestgenProgram : public ProgramFolder {
protected:
    ProgramOutcome Generate(const std::string& args) { return RunCommand(std::string(OKOM_CONTESTGEN) + " " + args); }
};

TEST_F(ContestgenProgram, UsageErrorsWriteNothing) {
    const struct {
        const char* args;
        const char* err;  // the whole of standard error; nullptr: the usage text
    } cases[] = {
        {"", nullptr},
        {"--stations 10", nullptr},
        {"--seed 12345678901234", nullptr},
        {"one two", "okom-contestgen: one OUTDIR only (okom-contestgen --help)\n"},
        {"out --stations", "okom-contestgen: --stations needs a value\n"},
        {"--stations x out", "okom-contestgen: bad option --stations x (okom-contestgen --help)\n"},
        {"--stations -1 out", "okom-contestgen: bad option --stations -1 (okom-contestgen --help)\n"},
        {"--stations inf out", "okom-contestgen: bad option --stations inf (okom-contestgen --help)\n"},
        {"--qsos 1e30 out", "okom-contestgen: bad option --qsos 1e30 (okom-contestgen --help)\n"},
        {"--missing nan out", "okom-contestgen: bad option --missing nan (okom-contestgen --help)\n"},
        {"--errors 2 --errors 0.5x out", "okom-contestgen: bad option --errors 0.5x (okom-contestgen --help)\n"},
        {"--frob 3 out", "okom-contestgen: unknown option --frob (okom-contestgen --help)\n"},
        {"--help=1", "okom-contestgen: --help takes no value (okom-contestgen --help)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        ProgramOutcome r = Generate(c.args);
        EXPECT_EQ(2, r.status);
        EXPECT_EQ("", r.out);
        if (c.err)
            EXPECT_EQ(c.err, r.err);
        else
            EXPECT_EQ(0u, r.err.find("usage: okom-contestgen [options] OUTDIR\n")) << r.err;
        for (const char* folder : {"out", "one", "two"}) EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
    }
}

// --every-kind sets the rate of missing QSOs among the others; the later of
// the two counts. A value is the next argument or follows "=".
TEST_F(ContestgenProgram, LaterOptionOverrulesEarlier) {
    const struct {
        const char* args;
        bool missing;  // truth.csv has missing QSOs
    } cases[] = {
        {"--every-kind 2 --missing 0", false},
        {"--missing 0 --every-kind 2", true},
        {"--errors=2 --missing=0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        std::filesystem::remove_all("out");
        ProgramOutcome r = Generate(std::string("--stations 10 --qsos 300 ") + c.args + " out");
        ASSERT_EQ(0, r.status) << r.err;
        EXPECT_EQ("", r.out);
        const std::string truth = Read("out/truth.csv");
        EXPECT_NE(std::string::npos, truth.find(",busted-call,")) << truth.substr(0, 300);
        EXPECT_EQ(c.missing, truth.find(",missing,") != std::string::npos) << truth.substr(0, 300);
    }
}

}  // namespace
