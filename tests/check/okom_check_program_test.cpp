// okom-check as the organisers run it: what lands in OUTDIR for a folder
// with good logs, foreign files, a second log of one call and an ADIF log
// without its call; a checked score is what okom-score gives the QSOs kept;
// a write that fails leaves the earlier file whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "cli/check/command_line.h"
#include "tests/cli/program_folder.h"

namespace {

using Outcome = ProgramOutcome;

class CheckProgram : public ProgramFolder {
protected:
    void SetUp() override {
        ProgramFolder::SetUp();
        if (HasFatalFailure()) return;
        std::filesystem::create_directory("logs");
    }
    Outcome Check(const std::string& args) { return RunCommand(std::string(OKOM_CHECK) + " " + args); }
};

const char kOk1aa[] =
    "START-OF-LOG: 3.0\r\nCALLSIGN: OK1AA\r\nCATEGORY-OPERATOR: SINGLE-OP\r\nCATEGORY-BAND: ALL\r\nCATEGORY-POWER: "
    "LOW\r\n"
    "QSO: 14200 PH 2024-12-14 1200 OK1AA 59 APA DL1ABC 59 001\r\n"
    "QSO: 14200 PH 2024-12-14 1210 OK1AA 59 APA OM3RM 59 BAA\r\n"
    "QSO: 14200 PH 2024-12-14 1220 OK1AA 59 APA DL1XYZ 59 002\r\n"
    "END-OF-LOG:\r\n";
// DL1ABC's first log, replaced by a later one with one more QSO.
const char kDl1abcOld[] =
    "START-OF-LOG: 3.0\r\nCALLSIGN: DL1ABC\r\n"
    "QSO: 14200 PH 2024-12-14 1200 DL1ABC 59 001 OK1AA 59 APA\r\nEND-OF-LOG:\r\n";
const char kDl1abcNew[] =
    "START-OF-LOG: 3.0\r\nCALLSIGN: DL1ABC\r\n"
    "QSO: 14200 PH 2024-12-14 1200 DL1ABC 59 001 OK1AA 59 APA\r\n"
    "QSO: 14200 PH 2024-12-14 1300 DL1ABC 59 002 OK2BB 59 APA\r\n"
    "QSO: 14200 PH 2024-12-14 1310 DL1ABC 59 003 OK2BB 59 APA\r\nEND-OF-LOG:\r\n";
// OM3RM's ADIF names no STATION_CALLSIGN, and each side miscopied the
// other's district. DL1XYZ sent no log and nobody else worked him: unique.
const char kOm3rmAdif[] =
    "log of OM3RM\r\n<ADIF_VER:5>3.1.4 <EOH>\r\n"
    "<CALL:5>OK1AA <QSO_DATE:8>20241214 <TIME_ON:4>1211 <FREQ:6>14.200 <MODE:3>SSB <STX_STRING:3>BAB "
    "<SRX_STRING:3>APB <EOR>\r\n"
    "<CALL:6>OK2XYZ <QSO_DATE:8>20241214 <TIME_ON:4>1205 <FREQ:6>14.200 <MODE:3>SSB <STX_STRING:3>BAB "
    "<SRX_STRING:3>ABC <EOR>\r\n";

// A Cabrillo QSO line on 20 m, 2024-12-14.
std::string FormatQso(int hour, int minute, const std::string& own, const std::string& sent, const std::string& call,
                      const std::string& rcvd) {
    char time[8];
    std::snprintf(time, sizeof time, "%02d%02d", hour, minute);
    return "QSO: 14200 PH 2024-12-14 " + std::string(time) + " " + own + " 59 " + sent + " " + call + " 59 " + rcvd +
           "\r\n";
}

TEST_F(CheckProgram, EveryFileIsUsedOrListedWithItsReason) {
    Write("logs/OK1AA.log", kOk1aa);
    Write("logs/DL1ABC.log", kDl1abcOld);
    Write("logs/DL1ABC-2.log", kDl1abcNew);
    // The second log was received later.
    auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time("logs/DL1ABC.log", now - std::chrono::hours(2));
    std::filesystem::last_write_time("logs/DL1ABC-2.log", now - std::chrono::hours(1));
    Write("logs/om3rm.adi", kOm3rmAdif);
    Write("logs/evil.log", "START-OF-LOG: 3.0\r\nCALLSIGN: ../../EVIL1\r\nEND-OF-LOG:\r\n");
    Write("logs/readme.txt", "Logs of the 2024 contest, as received.\r\n");
    Write("logs/photo.jpg", std::string("\xff\xd8\xff\xe0\0\x10JFIF\0", 12));
    ASSERT_EQ(symlink("nowhere", "logs/lost.log"), 0);
    {
        std::ofstream merged("logs/merged.log", std::ios::binary);
        merged.seekp((std::streamoff{65} << 20) - 1);
        merged.put('Q');
    }
    Write("logs/OK1AA.adx", "<?xml version=\"1.0\"?>\r\n<ADX><HEADER></HEADER><RECORDS></RECORDS></ADX>\r\n");
    Outcome r = Check("logs out");
    EXPECT_EQ(r.status, 1) << r.err;

    nlohmann::json json = nlohmann::json::parse(Read("out/results.json"));
    std::map<std::string, std::string> skipped;
    for (const auto& s : json["skipped"]) skipped[s["file"]] = s["reason"];
    EXPECT_EQ(skipped, (std::map<std::string, std::string>{
                           {"lost.log", "not a regular file"},
                           {"merged.log", "larger than 64 MB, the most a log may hold"},
                           {"OK1AA.adx", "ADX (XML) logs are not read: export ADIF or Cabrillo"},
                           {"photo.jpg", "not a text file"},
                           {"readme.txt", "neither a Cabrillo log (no START-OF-LOG:) nor an ADIF file"}}));
    ASSERT_EQ(json["duplicates"].size(), 1u);
    EXPECT_EQ(json["duplicates"][0]["used"], "DL1ABC-2.log");
    EXPECT_EQ(json["duplicates"][0]["dropped"], "DL1ABC.log");

    std::map<std::string, nlohmann::json> byCall;
    for (const auto& e : json["entrants"]) byCall[e["call"]] = e;
    ASSERT_EQ(byCall.size(), 4u);
    EXPECT_EQ(byCall["OM3RM"]["file"], "om3rm.adi");
    EXPECT_EQ(
        byCall["OM3RM"]["notes"],
        (nlohmann::json{
            "the log names no STATION_CALLSIGN: the call OM3RM is taken from the file name",
            "the QSOs are not in time order: they are judged sorted by time, as the host would have logged them"}));
    // Sorted by time, each QSO keeps its line.
    EXPECT_EQ(byCall["OM3RM"]["qsos"][0]["line"], 4);
    EXPECT_EQ(byCall["OM3RM"]["qsos"][1]["line"], 3);
    std::vector<std::string> verdicts;
    for (const auto& q : byCall["OK1AA"]["qsos"]) verdicts.push_back(q["verdict"]);
    EXPECT_EQ(verdicts, (std::vector<std::string>{"confirmed", "busted-exchange", "unique"}));
    EXPECT_EQ(byCall["OK1AA"]["category"], "SINGLE-OP ALL LOW");

    // The UBN report shows both lines of the busted exchange, each with its
    // file and line.
    std::string ubn = Read("out/ubn/OK1AA.txt");
    EXPECT_NE(ubn.find("Unique (1)\r\n  OK1AA.log:8  QSO: 14200 PH 2024-12-14 1220 OK1AA"), std::string::npos) << ubn;
    EXPECT_NE(ubn.find("busted exchange: copied BAA, OM3RM logged BAB"), std::string::npos) << ubn;
    EXPECT_NE(ubn.find("Busted (1)\r\n  OK1AA.log:7"), std::string::npos) << ubn;
    EXPECT_NE(ubn.find("om3rm.adi:3  QSO: 14200 PH 2024-12-14 1211 OM3RM"), std::string::npos) << ubn;
    EXPECT_NE(Read("out/results.csv").find(",DL1ABC,DL1ABC-2.log,"), std::string::npos);
    // The plug-in's own verdicts have their section; a call that is no file
    // name stays inside ubn/.
    EXPECT_NE(
        Read("out/ubn/DL1ABC.txt")
            .find("Dupes and QSOs the contest rules reject (1)\r\n  DL1ABC-2.log:5  QSO: 14200 PH 2024-12-14 1310"),
        std::string::npos);
    EXPECT_TRUE(std::filesystem::exists("out/ubn/______EVIL1.txt"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("out"), std::filesystem::directory_iterator()), 4);
    std::string html = Read("out/results.html");
    EXPECT_NE(html.find("<h3>SINGLE-OP ALL LOW</h3>"), std::string::npos);
    EXPECT_NE(html.find("<li>readme.txt: neither a Cabrillo log"), std::string::npos);
    // Self-contained: nothing fetched from elsewhere; the only links are
    // the calls' own reports.
    for (const char* outside : {"src=", "http:", "https:", "@import"})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    for (size_t at = html.find("href="); at != std::string::npos; at = html.find("href=", at + 1)) {
        EXPECT_EQ(html.compare(at, 10, "href=\"ubn/"), 0) << html.substr(at, 40);
    }
    EXPECT_NE(html.find("<a href=\"ubn/OK1AA.txt\">OK1AA</a>"), std::string::npos);
    // Its one script is allowed by its hash: no inline script or handler
    // another text might bring would run.
    EXPECT_EQ(html.find("script-src 'unsafe-inline'"), std::string::npos);
    EXPECT_NE(html.find("script-src 'sha256-"), std::string::npos);
}

// A simulated contest: each log's checked score is the score okom-score
// gives the log's lines without the QSOs the check removed.
TEST_F(CheckProgram, CheckedScoreIsWhatTheCoreGivesTheKeptQsos) {
    ASSERT_EQ(RunCommand(std::string(OKOM_CONTESTGEN) + " --stations 30 --qsos 1500 --errors 2 --seed 5 sim").status,
              0);
    Outcome r = Check("--threads 3 sim/logs out");
    ASSERT_LE(r.status, 1) << r.err;
    nlohmann::json json = nlohmann::json::parse(Read("out/results.json"));
    int compared = 0;
    for (const auto& e : json["entrants"]) {
        if (e["checked"]["score"] == e["claimed"]["score"] || e["format"] != "cabrillo") continue;
        std::set<int> removed;
        for (const auto& q : e["qsos"]) {
            if (q["removed"]) removed.insert(q["line"].get<int>());
        }
        std::istringstream in(Read("sim/logs/" + e["file"].get<std::string>()));
        std::string line, kept;
        for (int n = 1; std::getline(in, line); ++n) {
            if (!removed.count(n)) kept += line + "\n";
        }
        Write("kept.log", kept);
        Outcome s = RunCommand(std::string(OKOM_SCORE) + " kept.log");
        ASSERT_EQ(s.status, 0) << s.err;
        const std::string& page = s.out;
        size_t at = page.find(" = ", page.find("Score: "));
        ASSERT_NE(at, std::string::npos) << page;
        EXPECT_EQ(std::stoi(page.substr(at + 3)), e["checked"]["score"].get<int>()) << e["file"];
        if (++compared == 5) break;
    }
    EXPECT_EQ(compared, 5);
}

// A log kept in local time (CET, an hour fast): the check finds the hour,
// judges the period on the corrected times (the log's 13:05 is in a
// contest that ends at 12:40) and scores it so; the report says so, and
// its QSO lines show the time judged with the time logged beside it.
// okom-score and okom-check take the same QSOs out of the same period: the
// start's second is in, the end's is out, seconds as logged.
TEST_F(CheckProgram, BothToolsDrawTheContestPeriodAlike) {
    const char* times[] = {"115959", "120000", "120030", "125959", "130000"};
    const bool in[] = {false, true, true, true, false};
    std::string adif = "<ADIF_VER:5>3.1.4<EOH>\r\n";
    for (int i = 0; i < 5; ++i) {
        adif += std::string("<CALL:6>DL") + std::to_string(1 + i) + "ABC<QSO_DATE:8>20241214<TIME_ON:6>" + times[i] +
                "<FREQ:6>14.200<MODE:3>SSB<STATION_CALLSIGN:5>OK1AA<STX_STRING:3>APA<SRX_STRING:3>00" +
                std::to_string(1 + i) + "<EOR>\r\n";
    }
    Write("logs/OK1AA.adi", adif);
    const std::string period = "--start '2024-12-14 12:00' --end '2024-12-14 13:00' ";
    Outcome score = RunCommand(std::string(OKOM_SCORE) + " --qsos " + period + "logs/OK1AA.adi");
    ASSERT_EQ(score.status, 0) << score.err;
    Outcome check = Check(period + "logs out");
    ASSERT_EQ(check.status, 0) << check.err;
    const nlohmann::json json = nlohmann::json::parse(Read("out/results.json"));
    const auto& qsos = json["entrants"][0]["qsos"];
    ASSERT_EQ(qsos.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(times[i]);
        const std::string call = std::string("DL") + std::to_string(1 + i) + "ABC";
        const size_t row = score.out.find("\t" + call + "\t");
        ASSERT_NE(row, std::string::npos) << score.out;
        const std::string line = score.out.substr(row, score.out.find('\n', row) - row);
        EXPECT_EQ(line.find("OUT-OF-PERIOD") == std::string::npos, in[i]) << line;
        EXPECT_EQ(qsos[i]["verdict"] != "out-of-period", in[i]) << qsos[i];
    }
}

TEST_F(CheckProgram, ALogInLocalTimeIsCheckedOnTheCorrectedTime) {
    std::string local = "START-OF-LOG: 3.0\r\nCALLSIGN: OK1AA\r\n";
    const char* calls[] = {"DL1ABC", "DL2ABC", "DL3ABC", "DL4ABC"};
    for (int i = 0; i < 4; ++i) {
        local += FormatQso(13, 5 + 10 * i, "OK1AA", "APA", calls[i], std::to_string(i + 1));
        Write(std::string("logs/") + calls[i] + ".log",
              "START-OF-LOG: 3.0\r\nCALLSIGN: " + std::string(calls[i]) + "\r\n" +
                  FormatQso(12, 5 + 10 * i, calls[i], std::to_string(i + 1), "OK1AA", "APA") + "END-OF-LOG:\r\n");
    }
    local += FormatQso(13, 35, "OK1AA", "APA", "DL9XYZ", "1");  // a station in no other log
    Write("logs/OK1AA.log", local + "END-OF-LOG:\r\n");
    Outcome r = Check("--start '2024-12-14 12:00' --end '2024-12-14 12:40' logs out");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("OK1AA.log: clock 60 minutes fast (1 h 0 min), allowed for (4 of 4 QSOs agree)"),
              std::string::npos)
        << r.err;
    nlohmann::json json = nlohmann::json::parse(Read("out/results.json"));
    for (const auto& e : json["entrants"]) {
        EXPECT_EQ(e["clock_offset"], e["call"] == "OK1AA" ? 60 : 0);
        EXPECT_EQ(e["checked"]["score"], e["claimed"]["score"]) << e["call"];
        EXPECT_GT(e["checked"]["score"].get<int>(), 0) << e["call"];
        for (const auto& q : e["qsos"])
            EXPECT_EQ(q["verdict"], q["call"] == "DL9XYZ" ? "unique" : "confirmed") << e["call"];
        if (e["call"] == "OK1AA") {
            EXPECT_EQ(e["qsos"][0]["time"], "2024-12-14T13:05:00Z");
            EXPECT_EQ(e["qsos"][0]["corrected_time"], "2024-12-14T12:05:00Z");
        }
    }
    std::string ubn = Read("out/ubn/OK1AA.txt");
    EXPECT_NE(
        ubn.find("Clock: 60 minutes fast (1 h 0 min), allowed for: 4 of the 4 QSOs compared with the other logs agree"),
        std::string::npos)
        << ubn;
    EXPECT_NE(ubn.find("Unique (1)\r\n  OK1AA.log:7  QSO: 14200 PH 2024-12-14 1235 OK1AA         59  APA    DL9XYZ     "
                       "   59  1  (logged 1335)\r\n"),
              std::string::npos)
        << ubn;
}

// The organisers' policy: of two logs of one call the one received later
// counts (the files' times, set here: a copy changes them), or the later in
// --order; --overrides decides QSOs over the rules, shows it in the
// reports, and a row that names no QSO is listed with exit 1.
TEST_F(CheckProgram, TheOrganisersPolicyDecidesAndIsShown) {
    std::string head = "START-OF-LOG: 3.0\r\nCALLSIGN: OK1AA\r\n";
    std::string first = head + FormatQso(12, 0, "OK1AA", "APA", "DL1ABC", "001") + "END-OF-LOG:\r\n";
    std::string corrected = head + FormatQso(12, 0, "OK1AA", "APA", "DL1ABC", "001") +
                            FormatQso(12, 10, "OK1AA", "APA", "OM3RM", "BAA") + "END-OF-LOG:\r\n";
    // The corrected log's name sorts first; it was received an hour later.
    Write("logs/OK1AA-fixed.log", corrected);
    Write("logs/OK1AA.log", first);
    Write("logs/DL1ABC.log", "START-OF-LOG: 3.0\r\nCALLSIGN: DL1ABC\r\n" +
                                 FormatQso(12, 0, "DL1ABC", "001", "OK1AA", "APA") +
                                 FormatQso(12, 20, "DL1ABC", "002", "OM3RM", "BAA") + "END-OF-LOG:\r\n");
    Write("logs/OM3RM.log", "START-OF-LOG: 3.0\r\nCALLSIGN: OM3RM\r\n" +
                                FormatQso(12, 20, "OM3RM", "BAA", "DL1ABC", "002") + "END-OF-LOG:\r\n");
    auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time("logs/OK1AA.log", now - std::chrono::hours(2));
    std::filesystem::last_write_time("logs/OK1AA-fixed.log", now - std::chrono::hours(1));
    for (const char* name : {"logs/DL1ABC.log", "logs/OM3RM.log"})
        std::filesystem::last_write_time(name, now - std::chrono::hours(3));
    Write("overrides.csv",
          "file,line,action,reason\r\n"
          "OK1AA-fixed.log,4,keep,\"OM3RM confirmed the QSO by e-mail, log lost a page\"\r\n"
          "DL1ABC.log,3,remove,heard working the other station at the time\r\n"
          "OK1AA-fixed.log,99,remove,no such line\r\n");
    struct Run {
        const char* options;
        const char* used;
        const char* why;
    };
    Write("order.txt", "OK1AA-fixed.log\nOK1AA.log\n");
    for (Run run : {Run{"", "OK1AA-fixed.log", "received later (modified "},
                    Run{"--order order.txt", "OK1AA.log", "later in the --order file"}}) {
        SCOPED_TRACE(run.options);
        std::filesystem::remove_all("out");
        Outcome r = Check(std::string(run.options) + " logs out");
        EXPECT_EQ(r.status, 1) << r.err;
        nlohmann::json json = nlohmann::json::parse(Read("out/results.json"));
        ASSERT_EQ(json["duplicates"].size(), 1u);
        EXPECT_EQ(json["duplicates"][0]["used"], run.used);
        EXPECT_EQ(json["duplicates"][0]["why"].get<std::string>().rfind(run.why, 0), 0u)
            << json["duplicates"][0]["why"];
        EXPECT_NE(r.err.find(std::string("a second log of OK1AA (") + run.used + " is used, " + run.why),
                  std::string::npos)
            << r.err;
    }

    std::filesystem::remove_all("out");
    Outcome r = Check("--overrides overrides.csv logs out");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("override line 4 (OK1AA-fixed.log line 99) names no QSO of that log"), std::string::npos)
        << r.err;
    nlohmann::json json = nlohmann::json::parse(Read("out/results.json"));
    EXPECT_EQ(json["overrides_unmatched"].size(), 1u);
    std::map<std::string, nlohmann::json> byCall;
    for (const auto& e : json["entrants"]) byCall[e["call"]] = e;
    const auto& kept = byCall["OK1AA"]["qsos"][1];
    EXPECT_EQ(kept["verdict"], "nil");
    EXPECT_EQ(kept["removed"], false);
    EXPECT_EQ(kept["override"]["reason"], "OM3RM confirmed the QSO by e-mail, log lost a page");
    const auto& removed = byCall["DL1ABC"]["qsos"][0];
    EXPECT_EQ(removed["verdict"], "confirmed");
    EXPECT_EQ(removed["removed"], true);
    EXPECT_EQ(byCall["OK1AA"]["checked"]["score"], byCall["OK1AA"]["claimed"]["score"]);
    std::string ubn = Read("out/ubn/OK1AA.txt");
    EXPECT_NE(ubn.find("Decided by the organisers (1)\r\n  OK1AA-fixed.log:4  QSO: 14200 PH 2024-12-14 1210 OK1AA"),
              std::string::npos)
        << ubn;
    EXPECT_NE(ubn.find("kept by the organisers (NIL by the rules): OM3RM confirmed the QSO by e-mail, log lost a page"),
              std::string::npos)
        << ubn;
    EXPECT_NE(ubn.find("this one was received later"), std::string::npos) << ubn;
}

// What the results page and the entrant's report show of the check: the
// categories by their Cabrillo fields (an ADIF log's from --categories) in
// an OK/OM and a DX table, claimed against checked with the reduction,
// line scores, and in the report the bands claimed against checked and
// who copied the station wrong.
TEST_F(CheckProgram, ReportsShowWhatTheCheckTookAndWhy) {
    Write("logs/OK1AA.log",
          "START-OF-LOG: 3.0\r\nCALLSIGN: OK1AA\r\nCATEGORY-OPERATOR: SINGLE-OP\r\nCATEGORY-BAND: ALL\r\n"
          "CATEGORY-POWER: LOW\r\nCATEGORY-TRANSMITTER: ONE\r\n" +
              FormatQso(12, 0, "OK1AA", "APA", "DL1ABC", "001") + FormatQso(12, 10, "OK1AA", "APA", "DL2ABC", "001") +
              "END-OF-LOG:\r\n");
    Write("logs/DL1ABC.log", "START-OF-LOG: 2.0\r\nCALLSIGN: DL1ABC\r\nCATEGORY: SINGLE-OP ALL LOW\r\n" +
                                 FormatQso(12, 0, "DL1ABC", "001", "OK1AB", "APA") + "END-OF-LOG:\r\n");
    Write("logs/dl2abc.adi",
          "<ADIF_VER:5>3.1.4 <EOH>\r\n<CALL:5>OK1AA <QSO_DATE:8>20241214 <TIME_ON:4>1230 <FREQ:6>14.200 "
          "<MODE:3>SSB <STX_STRING:3>001 <SRX_STRING:3>APA <EOR>\r\n");
    Write("categories.csv", "call,operator,band,power,transmitter,overlay\r\nDL2ABC,SINGLE-OP,20M,QRP,ONE,\r\n");
    Outcome r = Check("--categories categories.csv logs out");
    ASSERT_LE(r.status, 1) << r.err;
    std::string html = Read("out/results.html");
    EXPECT_NE(html.find("<h3>SINGLE-OP ALL LOW ONE</h3>\n<h4>OK and OM stations</h4>"), std::string::npos);
    EXPECT_NE(html.find("<h3>SINGLE-OP ALL LOW</h3>\n<h4>DX stations</h4>"), std::string::npos);
    EXPECT_NE(html.find("<h3>SINGLE-OP 20M QRP ONE</h3>\n<h4>DX stations</h4>"), std::string::npos);
    // OK1AA's DL2ABC QSO is NIL (DL2ABC has it an hour later): half the score.
    EXPECT_NE(
        html.find(
            "<a href=\"ubn/OK1AA.txt\">OK1AA</a></td><td class=\"t\">SINGLE-OP ALL LOW ONE</td><td class=\"t\">OK</td>"
            "<td>"),
        std::string::npos);
    EXPECT_NE(html.find("<td class=\"cut\">50.0</td>"), std::string::npos) << html;
    EXPECT_NE(html.find("<h3>By continent</h3>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td class=\"t\">APA</td><td>1</td>"), std::string::npos) << "OK1AA's district line";
    std::string ubn = Read("out/ubn/OK1AA.txt");
    EXPECT_NE(ubn.find("Band        QSOs claimed/checked"), std::string::npos) << ubn;
    EXPECT_NE(ubn.find("Total             2 / 1  "), std::string::npos) << ubn;
    EXPECT_NE(ubn.find("Error rate: 1 of 2 QSOs (50.0 %) removed by the cross-check"), std::string::npos) << ubn;
    EXPECT_NE(ubn.find("Stations that copied your call or exchange wrong (for information, no penalty) (1)\r\n"
                       "  DL1ABC.log:4  QSO: 14200 PH 2024-12-14 1200 DL1ABC"),
              std::string::npos)
        << ubn;
    EXPECT_NE(ubn.find("    copied your call as OK1AB\r\n"), std::string::npos) << ubn;
}

// An old logging program writes Windows-1252: the JSON has the texts as
// okom-score's reports have them (one conversion for both tools), whether
// the bytes are in a file name, a QSO or a note.
TEST_F(CheckProgram, LogTextsInWindows1252AreReadAsSuch) {
    // 0xE1 is "\u00e1" in both Latin-1 and Windows-1252; 0x8A is "\u0160"
    // in Windows-1252 only.
    Write("logs/Nov\xE1k.log",
          "START-OF-LOG: 3.0\r\nCALLSIGN: OK1AA\r\n"
          "QSO: 14200 PH 2024-12-14 1200 OK1AA 59 APA DL1ABC 59 \x8A"
          "01\r\n"
          "END-OF-LOG:\r\n");
    Outcome r = Check("logs out");
    ASSERT_NE(r.status, 2) << r.err;
    nlohmann::json json = nlohmann::json::parse(Read("out/results.json"));
    ASSERT_EQ(json["entrants"].size(), 1u);
    const nlohmann::json& entrant = json["entrants"][0];
    EXPECT_EQ(entrant["file"], "Nov\u00e1k.log");
    EXPECT_EQ(entrant["qsos"][0]["received"], "\u016001");
}

// A write that fails is told and leaves the earlier file whole; the others
// are written, and OUTDIR holds no half-written file of the tool's own.
TEST_F(CheckProgram, AFailedWriteLeavesTheEarlierFileWholeAndIsTold) {
    struct Case {
        const char* name;
        const char* before;   // what the shell does before it runs okom-check
        const char* failed;   // a file that cannot be written
        const char* written;  // one that is written all the same
    };
    const Case cases[] = {
        // A file-size limit of 1 KiB, as a full disk: the JSON (1.2 KiB) and
        // the page (several KiB) cannot be written whole, the CSV can.
        {"full disk", "trap '' XFSZ; ulimit -f 1; exec ", "results.json", "results.csv"},
        // A folder in the results file's place: nothing can replace it.
        {"folder in the way", "", "results.csv", "results.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all("out");
        std::filesystem::create_directories("out/ubn");
        Write("logs/OK1AA.log", kOk1aa);
        for (const char* name : {"results.csv", "results.html", "results.json"}) {
            Write(std::string("out/") + name, "the earlier results\r\n");
        }
        if (std::string(c.name) == "folder in the way") {
            std::filesystem::remove("out/results.csv");
            std::filesystem::create_directories("out/results.csv/kept");
        }
        Outcome r = RunCommand(c.before + std::string(OKOM_CHECK) + " logs out");
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(std::string("cannot write ") + std::filesystem::absolute("out").string() + "/" + c.failed),
                  std::string::npos)
            << r.err;
        if (std::filesystem::is_regular_file(std::string("out/") + c.failed)) {
            EXPECT_EQ(Read(std::string("out/") + c.failed), "the earlier results\r\n");
        }
        EXPECT_EQ(r.err.find("results in"), std::string::npos) << r.err;
        EXPECT_NE(Read(std::string("out/") + c.written).find("OK1AA"), std::string::npos);
        std::set<std::string> left;
        for (const auto& e : std::filesystem::directory_iterator("out")) left.insert(e.path().filename().string());
        EXPECT_EQ(left, (std::set<std::string>{"results.csv", "results.html", "results.json", "ubn"}));
    }
}

TEST_F(CheckProgram, UsageErrorsStopBeforeAnythingIsWritten) {
    for (const char* args :
         {"logs", "--minutes x logs out", "--remove confirmed logs out", "--start 2024-13-40 logs out", "nowhere out",
          "logs out extra", "--frob logs out", "--no-clock=1 logs out", "logs out --minutes"}) {
        SCOPED_TRACE(args);
        Outcome r = Check(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("okom-check: "), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists("out/results.html"));
    }
}

// What the run is given: the last of an option given twice, --remove and
// --keep in the order given, a value that is the next argument whatever it
// looks like.
TEST(CheckCommandLine, OptionsAsTheyAreGiven) {
    const struct {
        std::vector<const char*> args;
        const char* error;  // part of the usage error; nullptr: none
        bool removesUnique;
        int minutes;
    } cases[] = {
        {{"logs", "out"}, nullptr, false, 5},
        {{"--minutes", "3", "--minutes=7", "logs", "out"}, nullptr, false, 7},
        {{"--remove", "unique", "logs", "out"}, nullptr, true, 5},
        {{"--remove", "unique", "--keep", "unique", "logs", "out"}, nullptr, false, 5},
        {{"--keep", "unique", "--remove", "nil,unique", "logs", "out"}, nullptr, true, 5},
        {{"--cty", "--minutes", "logs", "out"}, nullptr, false, 5},
        {{"--minutes", "-1", "logs", "out"}, "unknown option or bad value: --minutes -1 (okom-check --help", false, 5},
        {{"--frob", "logs", "out"}, "unknown option --frob (okom-check --help", false, 5},
        {{"logs", "out", "--threads"}, "--threads needs a value (okom-check --help", false, 5},
        {{"--keep", "confirmed", "logs", "out"}, "\"confirmed\" is not a verdict", false, 5},
        {{"logs"}, "give LOGDIR and OUTDIR", false, 5},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv{"okom-check"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string traced;
        for (const char* a : c.args) traced += std::string(a) + " ";
        SCOPED_TRACE(traced);
        CheckRun run;
        CheckCommandLine line;
        std::string error;
        const bool parsed = ParseCheckCommandLine(static_cast<int>(argv.size()), argv.data(), run, line, error);
        EXPECT_EQ(parsed, c.error == nullptr) << error;
        if (c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(run.rules.Removes(CrossVerdict::Unique), c.removesUnique);
        EXPECT_EQ(run.options.minutes, c.minutes);
        EXPECT_EQ(run.logDir, "logs");
        EXPECT_EQ(line.outDir, "out");
    }
}

// OUTDIR may be shared and its names are fixed: whatever another user
// planted under them, the results land in OUTDIR, the link itself is
// replaced, what it points at keeps its content, and nothing waits for ever
// on a FIFO.
TEST_F(CheckProgram, PlantedLinksAndPipesInOutdirTakeNoWriteOutsideIt) {
    struct Case {
        const char* name;
        const char* planted;  // the name in out/ that is planted
        bool fifo;            // a FIFO, else a link to ../victim (a file, or a folder for ubn)
        const char* refused;  // the message when okom-check refuses the name
    };
    const Case cases[] = {
        {"link as results.html", "results.html", false, nullptr},
        {"link as results.json", "results.json", false, nullptr},
        {"link as ubn/", "ubn", false, nullptr},
        {"link as a report", "ubn/OK1AA.txt", false, nullptr},
        {"FIFO as results.csv", "results.csv", true, "results.csv: it is a FIFO, not a regular file"},
    };
    Write("logs/OK1AA.log", kOk1aa);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all("out");
        std::filesystem::remove_all("victim");
        std::filesystem::create_directories("out/ubn");
        const std::string planted = std::string("out/") + c.planted;
        const bool folder = std::string(c.planted) == "ubn";
        if (folder) {
            std::filesystem::remove("out/ubn");
            std::filesystem::create_directory("victim");
            Write("victim/kept.txt", "kept\n");
        } else {
            Write("victim", "kept\n");
        }
        if (c.fifo) {
            ASSERT_EQ(mkfifo(planted.c_str(), 0666), 0);
        } else {
            ASSERT_EQ(symlink(std::filesystem::relative("victim", std::filesystem::path(planted).parent_path()).c_str(),
                              planted.c_str()),
                      0);
        }
        Outcome r = RunCommand(std::string("timeout 60 ") + OKOM_CHECK + " logs out");
        if (c.refused) {
            EXPECT_EQ(r.status, 2) << r.err;
            EXPECT_NE(r.err.find(c.refused), std::string::npos) << r.err;
            EXPECT_EQ(std::filesystem::status(planted).type(), std::filesystem::file_type::fifo);
        } else {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_FALSE(std::filesystem::is_symlink(planted));
        }
        EXPECT_NE(Read("out/results.html").find("OK1AA"), std::string::npos);
        EXPECT_NE(Read("out/ubn/OK1AA.txt").find("UBN report for OK1AA"), std::string::npos);
        if (folder) {
            std::vector<std::string> left;
            for (const auto& e : std::filesystem::directory_iterator("victim")) left.push_back(e.path().filename());
            EXPECT_EQ(left, std::vector<std::string>{"kept.txt"});
        } else {
            EXPECT_EQ(Read("victim"), "kept\n");
        }
    }
}

// A second run replaces the first run's reports as a set; a call of 300
// characters gets a report of its own under a name a file system takes,
// and the run is not failed for it.
TEST_F(CheckProgram, EachRunLeavesExactlyItsOwnReports) {
    auto reports = [] {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator("out/ubn")) names.insert(e.path().filename());
        return names;
    };
    Write("logs/OK1AA.log", kOk1aa);
    Write("logs/DL1ABC.log", kDl1abcNew);
    ASSERT_EQ(Check("logs out").status, 0);
    EXPECT_EQ(reports(), (std::set<std::string>{"DL1ABC.txt", "OK1AA.txt"}));

    std::filesystem::remove("logs/DL1ABC.log");
    const std::string longCall(300, 'W');
    for (const char* last : {"1", "2"}) {
        Write(std::string("logs/long") + last + ".log",
              "START-OF-LOG: 3.0\r\nCALLSIGN: " + longCall + last + "\r\nEND-OF-LOG:\r\n");
    }
    Outcome r = Check("logs out");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("results in "), std::string::npos) << r.err;
    std::set<std::string> names = reports(), calls;
    ASSERT_EQ(names.erase("OK1AA.txt"), 1u);
    for (const std::string& name : names) {
        EXPECT_LE(name.size(), 80u) << name;
        const std::string report = Read("out/ubn/" + name);
        calls.insert(report.substr(report.find(" for ") + 5, longCall.size() + 1));
    }
    EXPECT_EQ(calls, (std::set<std::string>{longCall + "1", longCall + "2"}));
}

// While one run writes OUTDIR, another one into it is refused before it
// writes anything, so the folder never holds a mixture of two runs.
TEST_F(CheckProgram, ASecondRunIntoABusyOutdirIsRefused) {
    Write("logs/OK1AA.log", kOk1aa);
    std::filesystem::create_directory("out");
    int held = open("out", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    Outcome r = Check("logs out");
    close(held);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("is being written by another okom-check run"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists("out/results.html"));
    EXPECT_EQ(Check("logs out").status, 0);
}

// Names and calls from outside reach a terminal and the reports' first
// line with their control bytes escaped; a folder that is both LOGDIR and
// OUTDIR does not list the earlier run's results as files not used.
TEST_F(CheckProgram, WhatTheLogFolderHoldsIsShownAsText) {
    // Out of time order, for a note that names the file.
    Write("logs/evil\x1b[2J\nname.log",
          "START-OF-LOG: 3.0\r\nCALLSIGN: OK1AA\x07\r\n"
          "QSO: 14200 PH 2024-12-14 1210 OK1AA 59 APA DL1ABC 59 001\r\n"
          "QSO: 14200 PH 2024-12-14 1200 OK1AA 59 APA DL1ABC 59 001\r\nEND-OF-LOG:\r\n");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Outcome r = Check("logs logs");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("not used"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("evil\\x1b[2J\\x0aname.log"), std::string::npos) << r.err;
        for (const auto& e : std::filesystem::directory_iterator("logs/ubn")) {
            const std::string report = Read(e.path());
            const std::string first = report.substr(0, report.find("\r\n"));
            EXPECT_NE(first.find("UBN report for OK1AA\\x07 (evil\\x1b[2J\\x0aname.log)"), std::string::npos) << first;
        }
    }
}

// A header's texts reach the organisers' spreadsheet as text, never as a
// formula it runs.
TEST_F(CheckProgram, ResultsCsvHoldsNoFormula) {
    Write("logs/x.log",
          "START-OF-LOG: 3.0\r\nCALLSIGN: @SUM(1)\r\nCATEGORY-OPERATOR: =HYPERLINK(\"http://x\",\"y\")\r\n"
          "QSO: 14200 PH 2024-12-14 1200 OK1AA 59 APA DL1ABC 59 001\r\nEND-OF-LOG:\r\n");
    ASSERT_LE(Check("logs out").status, 1);
    const std::string csv = Read("out/results.csv");
    EXPECT_NE(csv.find("\r\n1,'@SUM(1),x.log,\"'=HYPERLINK(\"\"HTTP://X\"\",\"\"Y\"\")\","), std::string::npos) << csv;
}

}  // namespace
