// okom-score's report options as a script meets them: what goes to
// standard output, what is refused, and what a failed write leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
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
        {"csv", "--csv - ", "QSO,LINE,CALL,BAND,TIME,",
         ",counted,,14250,SSB,59,59,APA,BAA\r\n3,5,OM3ABC,20m,2024-12-14 13:02:00,OM,Slovak "
         "Republic,EU,BAA,0,0,0,dupe,DUPE,14250,SSB,59,59,APA,BAA\r\n"},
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
        {"--json - ",
         {"\"continents\":[{\"continent\":\"EU\",\"qsos\":1,\"points\":3,\"countries\":1}],"
          "\"noCountry\":{\"qsos\":3,\"points\":15}"},
         {"\"continent\":\"\","}},
        {"--report-html - ",
         {"<p class=\"no-country\">no country: /MM &#x2014; 3 QSOs, 15 points</p>"},
         {"<th>none</th>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Outcome r = Score(c.args + mm);
        EXPECT_EQ(0, r.status) << r.err;
        for (const std::string& text : c.has) EXPECT_NE(std::string::npos, r.out.find(text)) << r.out;
        for (const std::string& text : c.hasNot) EXPECT_EQ(std::string::npos, r.out.find(text)) << text;
    }
}

// The log's gap of 61 minutes is a break by default, not with 62.
TEST_F(ReportOptions, BreakMinutesSetWhatABreakIs) {
    struct Case {
        const char* value;
        int status;
        size_t breaks;
    } cases[] = {{nullptr, 0, 1}, {"61", 0, 1}, {"62", 0, 0}, {"0", 2, 0}, {"x", 2, 0}, {"99999", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "default");
        Outcome r =
            Score((c.value ? "--break-minutes " + std::string(c.value) + " " : std::string()) + "--json - " + log);
        ASSERT_EQ(c.status, r.status) << r.err;
        if (c.status != 0) {
            EXPECT_NE(std::string::npos, r.err.find("is not a number of minutes from 1 to 10080")) << r.err;
            continue;
        }
        const Json op = Json::parse(r.out)["analysis"]["operatingTime"];
        EXPECT_EQ(c.breaks, op["breaks"].size());
        EXPECT_EQ(c.value ? std::stoi(c.value) : 60, op["breakMinutes"]);
    }
}

// An ADIF QSO of OK2XYZ on 14 December.
std::string AdifQso(const char* call, const char* time, const char* freq, const char* received) {
    auto field = [](const char* tag, const std::string& value) {
        return "<" + std::string(tag) + ":" + std::to_string(value.size()) + ">" + value + " ";
    };
    return field("CALL", call) + field("QSO_DATE", "20241214") + field("TIME_ON", time) + field("FREQ", freq) +
           field("MODE", "SSB") + field("RST_SENT", "59") + field("RST_RCVD", "59") + field("STX_STRING", "APB") +
           field("SRX_STRING", received) + field("STATION_CALLSIGN", "OK2XYZ") + "<EOR>\n";
}

// --compare: OTHER (ADIF, LOG is Cabrillo) scored by the same core with its
// own call and LOG's period, beside LOG in the text, the JSON and the HTML.
TEST_F(ReportOptions, CompareScoresOtherBesideLog) {
    Write("other.adi", "<ADIF_VER:5>3.1.4 <EOH>\n" + AdifQso("DL1XYZ", "1203", "14.250", "001") +
                           AdifQso("OM3ABC", "1205", "21.250", "BAA") +
                           AdifQso("OM3XYZ", "1400", "14.250", "BAB"));  // after --end: scored by neither
    const std::string period = "--start '2024-12-14 12:00' --end '2024-12-14 13:30' ";
    Outcome r = Score(period +
                      "--call OK1ABC --compare other.adi --json report.json --csv qsos.csv "
                      "--report-html report.html " +
                      log);
    ASSERT_EQ(0, r.status) << r.err;
    const size_t at = r.out.find("\nHead-to-head: OK1ABC and OK2XYZ, both scored by the same core\n  OK1ABC: ");
    ASSERT_NE(std::string::npos, at) << r.out;
    const std::string versus = r.out.substr(at);
    for (const char* shown : {"\n  OK2XYZ: other.adi\n",
                              "Worked by OK1ABC, not by OK2XYZ (and when OK1ABC worked it, UTC):\n"
                              "  Calls (1):\n    20m: OM3ABC 13:01\n",
                              "Worked by OK2XYZ, not by OK1ABC (and when OK2XYZ worked it, UTC):\n"
                              "  Calls (1):\n    15m: OM3ABC 12:05\n",
                              "2024-12-14 12          1          2\n2024-12-14 13          1          0\n"}) {
        EXPECT_NE(std::string::npos, versus.find(shown)) << shown << "\n" << versus;
    }
    EXPECT_EQ(std::string::npos, versus.find("OM3XYZ")) << versus;

    // OTHER's numbers are those okom-score gives OTHER alone.
    Json doc = Json::parse(Read("report.json"));
    Json alone = Json::parse(Score(period + "--json - other.adi").out);
    const Json& compared = doc["comparison"];
    EXPECT_EQ("OK2XYZ", compared["other"]["ownCall"]);
    Json claimed = alone["score"];
    EXPECT_EQ(claimed, compared["score"]["other"]);
    EXPECT_EQ(doc["score"], compared["score"]["mine"]);
    EXPECT_EQ(2u, compared["bands"].size());  // 20m of both, 15m of OTHER's

    const std::string csv = Read("qsos.csv");
    EXPECT_EQ(4, std::count(csv.begin(), csv.end(), '\n')) << "LOG's QSOs alone";
    const std::string html = Read("report.html");
    EXPECT_NE(std::string::npos, html.find("<section id=\"head-to-head\"><h2>Head-to-head: OK1ABC and OK2XYZ</h2>"));
    EXPECT_NE(std::string::npos, html.find("<svg class=\"chart paired\""));
}

// An OTHER that cannot be scored ends the run as a bad LOG does, before
// anything is written.
TEST_F(ReportOptions, AnOtherThatCannotBeReadEndsTheRun) {
    Write("nocall.adi",
          "<EOH>\n<CALL:6>DL1XYZ <QSO_DATE:8>20241214 <TIME_ON:4>1200 <FREQ:6>14.250 <MODE:3>SSB <EOR>\n");
    struct Case {
        const char* other;
        const char* message;
    } cases[] = {
        {"missing.cbr", "okom-score: cannot read the log missing.cbr: "},
        {".", "okom-score: cannot read the log .: "},
        {"nocall.adi", "okom-score: the log nocall.adi of --compare names no own call sign"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        Outcome r = Score("--json report.json --compare " + std::string(c.other) + " " + log);
        EXPECT_EQ(2, r.status);
        EXPECT_EQ(0u, r.err.find(c.message)) << r.err;
        EXPECT_EQ("", r.out);
        EXPECT_FALSE(std::ifstream("report.json").good());
    }
}

TEST_F(ReportOptions, HelpNamesThem) {
    Outcome r = Score("--help");
    for (const char* option :
         {"--report ", "--json FILE", "--csv FILE", "--report-html FILE", "--compare OTHER", "--break-minutes N"}) {
        EXPECT_NE(std::string::npos, r.out.find(option)) << option;
    }
}

}  // namespace
