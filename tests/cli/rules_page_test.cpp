// docs/rules.md is the operator's page: what it says the tools do with a
// log file, and its list of districts, hold for the tools as built.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "reports/district_regions.h"
#include "tests/cli/program_folder.h"
#include "tests/readers/cty_fixture.h"

namespace {

class RulesPage : public ProgramFolder {};

// The page's table of districts is the intake's list, region by region as
// the windows lay it out.
TEST_F(RulesPage, ListsEveryDistrictCodeByRegion) {
    std::string page = Read(DOCS_DIR "/rules.md");
    size_t at = page.find("## The 165 district codes");
    ASSERT_NE(std::string::npos, at);
    std::vector<std::string> listed;
    std::istringstream lines(page.substr(at));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("| ", 0) == 0 && line.rfind("| Region |", 0) != 0) listed.push_back(line);
    }
    std::vector<std::string> expected;
    for (const DistrictWindowLayout& window : DistrictWindows()) {
        for (const DistrictRegion& region : window.regions) {
            std::string row = std::string("| ") + region.label + " |";
            for (int i = 0; i < region.count; ++i) row += " " + std::string(DistrictCode(region.firstDistrict + i));
            expected.push_back(row + " |");
        }
    }
    EXPECT_EQ(expected, listed);
}

// The page's examples of the readers (tests/cli/logs/rules-readers.cbr):
// calls in capitals, band words, European Turkey's continent, a frequency
// off the contest bands.
TEST_F(RulesPage, ReadersDoWhatThePageSays) {
    Write("cty.dat",
          std::string(kSmallCty) +
              "Asiatic Turkey:           20:  39:  AS:   39.18:   -35.65:    -2.0:  TA:\r\n    TA,TB;\r\n"
              "European Turkey:          20:  39:  EU:   41.02:   -28.97:    -2.0:  *TA1:\r\n    TA1,TB1;\r\n");
    ProgramOutcome r = RunCommand(std::string(OKOM_SCORE) + " --cty cty.dat --qsos " CLI_LOGS_DIR "/rules-readers.cbr");
    EXPECT_EQ(0, r.status) << r.err;
    std::vector<std::string> rows;
    std::istringstream table(r.out.substr(r.out.find("QSO\tLINE\t")));
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) rows.push_back(line.substr(line.find('\t') + 1));
    EXPECT_EQ((std::vector<std::string>{
                  "4\tTA1ABC\t20m\tTA\t-\t3\t1\t0\t-",     // Turkey, in Europe: 3 points
                  "5\tTA2ABC\t20m\tTA\t-\t5\t0\t0\t-",     // "14" is 20 m; Asia: 5 points, the same multiplier
                  "6\tTA1ABC\t20m\tTA\t-\t0\t0\t0\tDUPE",  // "ta1abc" was the same station
                  "7\tOM3XY\t80m\tOM\tBAA\t3\t1\t1\t-",    // "3.5" is 80 m, "baa" is BAA
                  "8\tDL1XYZ\t7350kHz\tDL\t-\t0\t0\t0\tWRONG-BAND",
              }),
              rows);
}

}  // namespace
