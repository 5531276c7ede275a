// okom-score's report options as a script meets them: what goes to
// standard output, what is refused, and what a failed write leaves.
#include <gtest/gtest.h>


#include <string>

#include "reports/json_text.h"
#include "tests/cli/program_folder.h"
#include "tests/readers/cty_fixture.h"

namespace {

using Outcome = ProgramOutcome;

class ReportOptions : public ProgramFolder {
protected:
    void SetUp() override {
        ProgramFolder::SetUp();
        if (HasFatalFailure()) return;
        Write("cty.dat", kSmallCty);
        // A file name in Windows-1252, as an old logging program names it.
        Write("Nov\xE1k.cbr",
              "START-OF-LOG: 3.0\nCALLSIGN: OK1ABC\n"
              "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001\n"
              "QSO: 14250 PH 2024-12-14 1301 OK1ABC 59 APA OM3ABC 59 BAA\n"
              "QSO: 14250 PH 2024-12-14 1302 OK1ABC 59 APA OM3ABC 59 BAA\nEND-OF-LOG:\n");
    }
    Outcome Score(const std::string& args, const std::string& before = "") {
        return RunCommand(before + std::string(OKOM_SCORE) + " --cty cty.dat " + args);
    }
    const std::string log = "'Nov\xE1k.cbr'";
};

TEST_F(ReportOptions, AReportOnStandardOutputCarriesItAlone) {
    struct Case {
        const char* name;
        std::string args;
        const char* starts;
        std::string ends;
    } cases[] = {
        {"json", "--json - ", "{\"format\":\"okom-score-report\",", "]}\n"},
        {"csv", "--csv - ", "QSO,LINE,CALL,BAND,TIME,", ",counted,,14250,SSB,59,59,APA,BAA\r\n3,5,OM3ABC,20m,2024-12-14 13:02:00,OM,Slovak Republic,EU,BAA,0,0,0,dupe,DUPE,14250,SSB,59,59,APA,BAA\r\n"},
        {"html", "--report-html - ", "<!DOCTYPE html>", "</html>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome r = Score(c.args + log);
        EXPECT_EQ(0, r.status) << r.err;
        EXPECT_EQ(0u, r.out.find(c.starts)) << r.out.substr(0, 200);
        // Nothing before or after it: neither the page nor another table.
        ASSERT_GE(r.out.size(), c.ends.size());
        EXPECT_EQ(c.ends, r.out.substr(r.out.size() - c.ends.size()));
    }
    Json doc = Json::parse(Score("--json - " + log).out);
    EXPECT_EQ("Nov\xC3\xA1k.cbr", doc["log"]["file"]);
    EXPECT_EQ("Nov\xC3\xA1k.cbr", doc["qsos"][2]["file"]);
    EXPECT_EQ(5, doc["qsos"][2]["line"]);
    EXPECT_EQ("dupe", doc["qsos"][2]["verdict"]);
}

TEST_F(ReportOptions, StandardOutputIsNotShared) {
    for (const char* args : {"--json - --report ", "--json - --csv - ", "--report-html - --qsos "}) {
        SCOPED_TRACE(args);
        Outcome r = Score(args + log);
        EXPECT_EQ(2, r.status);
        EXPECT_NE(std::string::npos, r.err.find("can use standard output")) << r.err;
        EXPECT_EQ("", r.out);
    }
}

// A file-size limit of 1 KiB, as a full disk: the JSON (several KiB) cannot
// be written whole, the CSV and the page (a few hundred bytes) can.
TEST_F(ReportOptions, AFailedWriteLeavesTheEarlierFileAndTheOthersAreWritten) {
    Write("report.json", "the earlier report\n");
    Outcome r = Score("--json report.json --csv qsos.csv " + log, "trap '' XFSZ; ulimit -f 1; exec ");
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find("okom-score: cannot write the JSON report report.json: ")) << r.err;
    EXPECT_EQ("the earlier report\n", Read("report.json"));
    EXPECT_EQ(0u, Read("qsos.csv").find("QSO,LINE,CALL,"));
    EXPECT_EQ(0u, r.out.find("  OK OM SSB DX Contest")) << "the page is still printed";
}

// A /MM station is in no country: not a continent "none" of one country in
// any report, but a line of its own.
TEST_F(ReportOptions, StationsInNoCountryAreOnNoContinent) {
    const std::string mm = std::string("'") + LOGS_DIR + "/maritime-mobile.cbr'";
    struct Case {
        const char* args;
        std::vector<std::string> has, hasNot;
    } cases[] = {
        {"--report ", {"\nEU               1        3          1\nno country: /MM  3 QSOs, 15 points\n"}, {"\nnone "}},
        {"--json - ", {"\"continents\":[{\"continent\":\"EU\",\"qsos\":1,\"points\":3,\"countries\":1}],"
                       "\"noCountry\":{\"qsos\":3,\"points\":15}"}, {"\"continent\":\"\","}},
        {"--report-html - ", {"<p class=\"no-country\">no country: /MM &#x2014; 3 QSOs, 15 points</p>"}, {"<th>none</th>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Outcome r = Score(c.args + mm);
        EXPECT_EQ(0, r.status) << r.err;
        for (const std::string& text : c.has) EXPECT_NE(std::string::npos, r.out.find(text)) << r.out;
        for (const std::string& text : c.hasNot) EXPECT_EQ(std::string::npos, r.out.find(text)) << text;
    }
}

TEST_F(ReportOptions, HelpNamesThem) {
    Outcome r = Score("--help");
    for (const char* option : {"--report ", "--json FILE", "--csv FILE", "--report-html FILE"}) {
        EXPECT_NE(std::string::npos, r.out.find(option)) << option;
    }
}

}  // namespace
