// The program as scripts call it: exit statuses, messages on stderr and
// what goes where.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/version.h"
#include "tests/cli/program_folder.h"
#include "tests/readers/cty_fixture.h"

namespace {

using Outcome = ProgramOutcome;

class Program : public ProgramFolder {
protected:
    void SetUp() override {
        ProgramFolder::SetUp();
        if (HasFatalFailure()) return;
        Write("cty.dat", kSmallCty);
        Write("good.cbr",
              "START-OF-LOG: 3.0\nCALLSIGN: OK1ABC\nNAME: Jan\n"
              "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001\n"
              "QSO: 14250 PH 2024-12-14 1201 OK1ABC 59 APA OM3ABC 59 BAA\nEND-OF-LOG:\n");
        Write("bad.cbr",
              "START-OF-LOG: 3.0\nCALLSIGN: OK1ABC\n"
              "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001\n"
              "QSO: 14250 PH 2024-12-14 2500 OK1ABC 59 APA OM3ABC 59 BAA\n"
              "QSO: 14250 PH 2024-12-14 1202 OK1ABC 59 APA OM3XYZ 59 BAB\nEND-OF-LOG:\n");
        Write("nocall.adi",
              "<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB<STX:3>001<SRX:3>BAA<EOR>");
        ASSERT_TRUE(std::filesystem::create_directory("logs"));
        ASSERT_EQ(0, ::mkfifo("fifo", 0600));
    }
    Outcome Score(const std::string& args) { return RunCommand(std::string(OKOM_SCORE) + " --cty cty.dat " + args); }
};

TEST_F(Program, ExitStatusesAndMessages) {
    struct Case {
        const char* args;
        int status;
        const char* inStderr;
    } cases[] = {
        {"good.cbr", 0, ""},
        {"- <good.cbr", 0, ""},
        {"bad.cbr", 1, "bad.cbr:4: date and time \"2024-12-14 2500\" not readable\n"},
        {"bad.cbr", 1, "okom-score: bad.cbr: 2 QSOs scored, 1 lines or records left out\n"},
        {"- <bad.cbr", 1, "stdin:4: "},
        {"missing.cbr", 2, "cannot read the log missing.cbr"},
        {"--cty nowhere.dat good.cbr", 2, "cannot read the country file nowhere.dat"},
        {"--cty good.cbr good.cbr", 2, "country file good.cbr is damaged"},
        {"nocall.adi", 2, "give --call CALL"},
        {"--call dl1abc nocall.adi", 0, ""},
        {"--frobnicate good.cbr", 2, "unknown option --frobnicate"},
        {"--start 2024-12-32 good.cbr", 2, "--start \"2024-12-32\""},
        {"good.cbr bad.cbr", 2, "more than one log"},
        {"--journal no/such/dir/j.txt good.cbr", 2, "cannot write the journal no/such/dir/j.txt"},
        // Input that is no log file, or no log.
        {"logs", 2, "cannot read the log logs: it is a directory\n"},
        {"fifo", 2, "cannot read the log fifo: it is no regular file"},
        {"- <logs", 2, "cannot read the log stdin: Is a directory\n"},
        {"- <&-", 2, "cannot read the log stdin: Bad file descriptor\n"},
        {"- </dev/zero", 2, "cannot read the log stdin: larger than 64 MB, the most a log may hold\n"},
        {"huge.cbr", 2, "cannot read the log huge.cbr: larger than 64 MB"},
        {"many.cbr", 2,
         "cannot read the log many.cbr: more than 50000 QSO lines or records, the most a log may hold\n"},
        {"blank.cbr", 2, "cannot read the log blank.cbr: more than 50000 QSO lines or records"},
        {"--call OK1ABC busy.adi", 0, ""},
        {"log.adx", 2, "cannot read the log log.adx: ADX (XML) logs are not read: export ADIF or Cabrillo\n"},
        // An own call the country file does not know.
        {"--call 0K1RU good.cbr", 2, "the own call 0K1RU is in no country of cty.dat: give --own-prefix"},
        {"--call 0K1RU --own-prefix OK good.cbr", 0, ""},
        {"--call 0K1RU --own-prefix OK --own-continent EU good.cbr", 0, ""},
        {"--call 0K1RU --own-prefix XX good.cbr", 2, "no continent for the own prefix XX: give --own-continent"},
        // Options that exclude each other.
        {"--html --qsos good.cbr", 2, "--html and --qsos exclude each other"},
        // A log cut short is scored, and the exit status says it is not whole.
        {"cut.cbr", 1, "cut.cbr:4: note: the log ends without END-OF-LOG: it may be cut short\n"},
        {"cut.cbr", 1, "okom-score: cut.cbr: 2 QSOs scored, 0 lines or records left out, the log may be cut short\n"},
        {"cut.adi", 1, "cut.adi:2: note: the last record is not closed by <EOR>"},
        // Warnings: the log is scored, exit 0.
        {"other.cbr", 0, "okom-score: warning: CONTEST \"CQ-WW-SSB\" names another contest"},
        {"cw.cbr", 0, "okom-score: warning: no QSO counted: is this an SSB log of this contest?\n"},
        {"--cty old-cty.dat good.cbr", 0,
         "okom-score: warning: the country file old-cty.dat is of 2023-05-02, more than a year before the log's "
         "first QSO (2024-12-14): calls issued since may be in the wrong country; give --cty FILE with a newer "
         "cty.dat\n"},
        {"--cty recent-cty.dat good.cbr", 0, ""},
    };
    Write("cut.cbr",
          "START-OF-LOG: 3.0\nCALLSIGN: OK1ABC\n"
          "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001\n"
          "QSO: 14250 PH 2024-12-14 1201 OK1ABC 59 APA OM3ABC 59 BAA\n");
    Write("cut.adi",
          "<EOH>\n<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB"
          "<STATION_CALLSIGN:6>OK1ABC<SRX:3>BAA<STX:3>APA\n");
    Write("other.cbr",
          "START-OF-LOG: 3.0\nCONTEST: CQ-WW-SSB\nCALLSIGN: OK1ABC\n"
          "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001\nEND-OF-LOG:\n");
    Write("cw.cbr",
          "START-OF-LOG: 3.0\nCONTEST: OK-OM-DX-CW\nCALLSIGN: OK1ABC\n"
          "QSO: 14050 CW 2024-12-14 1200 OK1ABC 599 APA DL1XYZ 599 001\nEND-OF-LOG:\n");
    Write("log.adx",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ADX>\n<HEADER></HEADER>\n<RECORDS>\n"
          "<RECORD><CALL>OM3XY</CALL></RECORD>\n</RECORDS>\n</ADX>\n");
    const std::string canada = "Canada: 05: 09: NA: 44.35: 78.75: 5.0: VE:\n    VE,=VER";
    Write("old-cty.dat", kSmallCty + canada + "20230502;\n");
    Write("recent-cty.dat", kSmallCty + canada + "20240101;\n");
    {
        std::ofstream huge("huge.cbr", std::ios::binary);
        huge.seekp((std::streamoff{65} << 20) - 1);
        huge.put('\n');
    }
    {
        // One QSO line over the limit, and as many lines that are no log.
        std::ofstream many("many.cbr", std::ios::binary), blank("blank.cbr", std::ios::binary);
        many << "START-OF-LOG: 3.0\nCALLSIGN: OK1ABC\n";
        for (int i = 0; i <= 50000; ++i) {
            many << "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001\n";
            blank << "?\n";
        }
    }
    {
        // A busy logger's ADIF: 12 000 QSOs of 450 bytes each, more than 5 MB.
        std::ofstream busy("busy.adi", std::ios::binary);
        busy << "Exported by a logger\n<ADIF_VER:5>3.1.4<EOH>\n";
        const std::string extra = "<APP_LOGGER_NOTES:300>" + std::string(300, 'x');
        for (int i = 0; i < 12000; ++i) {
            busy << "<CALL:6>DL" << 1000 + i % 9000 << "<QSO_DATE:8>20241214<TIME_ON:4>" << 1000 + i / 400
                 << "<FREQ:6>14.250<MODE:3>SSB<STATION_CALLSIGN:6>OK1ABC<SRX:3>" << 100 + i % 900 << "<STX:3>APA"
                 << extra << "<EOR>\n";
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Outcome r = Score(c.args);
        EXPECT_EQ(c.status, r.status) << r.err;
        EXPECT_NE(std::string::npos, r.err.find(c.inStderr)) << r.err;
        if (c.status == 0 && *c.inStderr == 0) {
            EXPECT_EQ("", r.err);
        }
        if (c.status < 2) {
            EXPECT_EQ(0u, r.out.find("  OK OM SSB DX Contest 14.12-14.12.2024 \r\n"));
        }
    }
}

// The command line as scripts meet it: a value is the next argument
// whatever it looks like, the last of an option given twice counts, and a
// usage error says why on standard error alone, exit 2.
TEST_F(Program, CommandLineAsScriptsMeetIt) {
    const struct {
        const char* args;
        int status;
        const char* outStart;  // what standard output begins with; nullptr: it stays empty
        const char* inStderr;
        const char* written;  // the one output file that exists afterwards
    } cases[] = {
        {"--json - good.cbr", 0, "{", "", nullptr},
        {"--json=- good.cbr", 0, "{", "", nullptr},
        {"- <good.cbr", 0, "  OK OM SSB DX Contest", "", nullptr},
        {"--json a.json - <good.cbr", 0, "  OK OM SSB DX Contest", "", "a.json"},
        {"--journal a.txt --journal b.txt good.cbr", 0, "  OK OM SSB DX Contest", "", "b.txt"},
        {"--wae --wae good.cbr", 0, "  OK OM SSB DX Contest", "", nullptr},
        {"--name Jan good.cbr", 0, "  OK OM SSB DX Contest", "", nullptr},
        {"--journal --html good.cbr", 0, "  OK OM SSB DX Contest", "", "--html"},
        {"--frobnicate good.cbr", 2, nullptr, "okom-score: unknown option --frobnicate (okom-score --help", nullptr},
        {"--frobnicate=3 good.cbr", 2, nullptr, "okom-score: unknown option --frobnicate (", nullptr},
        {"-x good.cbr", 2, nullptr, "okom-score: unknown option -x (", nullptr},
        {"good.cbr --json", 2, nullptr, "okom-score: --json needs a value (", nullptr},
        {"--wae=1 good.cbr", 2, nullptr, "okom-score: --wae takes no value (", nullptr},
        {"--start 2024-12-14 --start x good.cbr", 2, nullptr, "okom-score: --start \"x\" is not a date", nullptr},
        {"", 2, nullptr, "okom-score: no log given (", nullptr},
        {"--json - --csv - good.cbr", 2, nullptr, "only one of --json -, --csv - and --report-html -", nullptr},
        {"-h", 0, "usage: okom-score [options] LOG\n", "", nullptr},
        {"--version good.cbr", 0, "okom-score ", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        for (const char* file : {"a.json", "a.txt", "b.txt", "--html"}) std::filesystem::remove(file);
        Outcome r = Score(c.args);
        EXPECT_EQ(c.status, r.status) << r.err;
        if (c.outStart)
            EXPECT_EQ(0u, r.out.find(c.outStart)) << r.out.substr(0, 200);
        else
            EXPECT_EQ("", r.out);
        if (*c.inStderr)
            EXPECT_NE(std::string::npos, r.err.find(c.inStderr)) << r.err;
        else
            EXPECT_EQ("", r.err);
        for (const char* file : {"a.json", "a.txt", "b.txt", "--html"}) {
            EXPECT_EQ(std::filesystem::exists(file), c.written && std::string(c.written) == file) << file;
        }
    }
}

// A log the user may not read (root reads every file, so there it is skipped).
TEST_F(Program, UnreadableLog) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    Write("locked.cbr", "START-OF-LOG: 3.0\n");
    ASSERT_EQ(0, ::chmod("locked.cbr", 0));
    Outcome r = Score("locked.cbr");
    EXPECT_EQ(2, r.status);
    EXPECT_EQ("okom-score: cannot read the log locked.cbr: Permission denied\n", r.err);
}

TEST_F(Program, OutputFilesAndOptions) {
    Outcome r = Score(
        "--journal j.txt --cabrillo c.cbr --host-script h.txt --category-power QRP "
        "--soapbox 'first\\nsecond' --start '2024-12-13 12:00' --end 2024-12-14T13:00 bad.cbr");
    EXPECT_EQ(1, r.status) << r.err;
    EXPECT_EQ(0u, r.out.find("  OK OM SSB DX Contest 13.12-14.12.2024 \r\n")) << r.out;
    EXPECT_EQ("OK OM SSB DX Contest UBN file \r\n", Read("j.txt"));
    std::string cabrillo = Read("c.cbr");
    EXPECT_NE(std::string::npos, cabrillo.find("\r\nCATEGORY-POWER: QRP\r\n"));
    EXPECT_NE(std::string::npos, cabrillo.find("\r\nSOAPBOX: first\r\nSOAPBOX: second\r\n"));
    EXPECT_NE(std::string::npos, cabrillo.find(" DL1XYZ "));
    EXPECT_NE(std::string::npos, cabrillo.find(" OM3XYZ "));
    std::string script = Read("h.txt");
    EXPECT_NE(std::string::npos, script.find("\nreset\t0\tOK1ABC\t2024-12-13 12:00:00\t2024-12-14 13:00:00\tOK\tEU\n"));
    EXPECT_NE(std::string::npos, script.find("\nresult\n"));

    // Through a link the file it names is replaced; a device is written to.
    std::filesystem::create_symlink("real.txt", "link.txt");
    Outcome linked = Score("--journal link.txt --host-script /dev/stdout good.cbr");
    EXPECT_EQ(0, linked.status) << linked.err;
    EXPECT_TRUE(std::filesystem::is_symlink("link.txt"));
    EXPECT_EQ("OK OM SSB DX Contest UBN file \r\n", Read("real.txt"));
    EXPECT_NE(std::string::npos, linked.out.find("\nreset\t0\tOK1ABC\t"));

    Outcome html = Score("--html good.cbr");
    EXPECT_EQ(0u, html.out.find("<html>"));
    EXPECT_EQ(html.out.size() - 7, html.out.find("</html>"));  // nothing after the page
}

TEST_F(Program, HelpNamesEveryOption) {
    for (const char* help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        Outcome r = Score(help);
        EXPECT_EQ(0, r.status);
        EXPECT_EQ("", r.err);
        for (const char* option : {"--cty", "--call", "--own-prefix", "--own-continent", "--wae", "--start", "--end",
                                   "--html", "--qsos", "--journal", "--cabrillo", "--host-script", "--version",
                                   "--name", "--category-power", "--soapbox", "--address-country"}) {
            EXPECT_NE(std::string::npos, r.out.find(option)) << option;
        }
    }
    Outcome version = Score("--version");
    EXPECT_EQ(0, version.status);
    EXPECT_EQ(std::string("okom-score ") + STATS_VERSION_TEXT + "\n", version.out);
}

// The lines of the --qsos table below its heading, each as "LINE CALL
// PREFIX POINTS DEFECT".
std::vector<std::string> TableRows(const std::string& out) {
    std::vector<std::string> rows;
    size_t at = out.find("QSO\tLINE\t");
    if (at == std::string::npos) return rows;
    std::istringstream table(out.substr(at));
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string v; std::getline(fields, v, '\t');) f.push_back(v);
        if (f.size() == 10) rows.push_back(f[1] + " " + f[2] + " " + f[4] + " " + f[6] + " " + f[9]);
    }
    return rows;
}

// The add lines of a host script, each cut after its call and time.
std::vector<std::string> ScriptAdds(const std::string& script) {
    std::vector<std::string> adds;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("add\t", 0) != 0) continue;
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string v; std::getline(fields, v, '\t');) f.push_back(v);
        adds.push_back(f[2] + " " + f[3] + " " + f[9] + " " + f[10]);  // call, time, received exchange, prefix
    }
    return adds;
}

// Start inclusive, end exclusive, either side open; QSOs outside are left
// out of the page and the host script alike.
TEST_F(Program, ContestPeriod) {
    Write("period.cbr",
          "START-OF-LOG: 3.0\nCALLSIGN: OK1ABC\n"
          "QSO: 14250 PH 2024-12-14 1159 OK1ABC 59 APA DL1AAA 59 001\n"
          "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1BBB 59 002\n"
          "QSO: 14250 PH 2024-12-15 1159 OK1ABC 59 APA DL1CCC 59 003\n"
          "QSO: 14250 PH 2024-12-15 1200 OK1ABC 59 APA DL1DDD 59 004\n"
          "QSO: 14250 PH 2024-12-22 1200 OK1ABC 59 APA DL1EEE 59 005\nEND-OF-LOG:\n");
    struct Case {
        const char* period;
        std::vector<int> outside;  // lines
    } cases[] = {
        {"--start '2024-12-14 12:00' --end '2024-12-15 12:00'", {3, 6, 7}},
        {"--start '2024-12-14 12:00'", {3}},
        {"--end '2024-12-15 12:00'", {6, 7}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        Outcome r = Score(std::string(c.period) + " --qsos --host-script h.txt period.cbr");
        EXPECT_EQ(0, r.status) << r.err;
        std::vector<std::string> rows = TableRows(r.out);
        ASSERT_EQ(5u, rows.size()) << r.out;
        size_t adds = ScriptAdds(Read("h.txt")).size();
        EXPECT_EQ(5 - c.outside.size(), adds);
        for (int line = 3; line <= 7; ++line) {
            bool outside = std::find(c.outside.begin(), c.outside.end(), line) != c.outside.end();
            const std::string& row = rows[static_cast<size_t>(line - 3)];
            EXPECT_EQ(outside, row.find(" 0 OUT-OF-PERIOD") != std::string::npos) << row;
            EXPECT_EQ(outside,
                      r.err.find("period.cbr:" + std::to_string(line) + ": note: QSO at ") != std::string::npos);
        }
        // The page counts what was handed over: DL once on 20m, 3 points each.
        EXPECT_NE(std::string::npos, r.out.find("\r\n20m\t " + std::to_string(adds) + "\t")) << r.out;
    }
    EXPECT_NE(std::string::npos, Score("--start '2024-12-14 12:00' period.cbr")
                                     .err.find("period.cbr:3: note: QSO at 2024-12-14 11:59 is outside the contest "
                                               "period: not scored\n"));
}

// A merged log out of time order: the dupe is the later QSO, as the host
// would have logged them, and the host script hands them in that order.
TEST_F(Program, QsosAreJudgedInTimeOrder) {
    Write("merged.cbr",
          "START-OF-LOG: 3.0\nCALLSIGN: OK1ABC\n"
          "QSO: 14250 PH 2024-12-14 1205 OK1ABC 59 APA DL1XYZ 59 001\n"
          "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 002\n"
          "QSO: 14250 PH 2024-12-14 1201 OK1ABC 59 APA OM3ABC 59 BAA\n"
          "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA OM3XYZ 59 BAB\nEND-OF-LOG:\n");
    Outcome r = Score("--qsos --host-script h.txt merged.cbr");
    EXPECT_EQ(0, r.status);
    EXPECT_NE(std::string::npos, r.err.find("okom-score: note: merged.cbr: the QSOs are not in time order")) << r.err;
    EXPECT_EQ((std::vector<std::string>{"4 DL1XYZ DL 3 -", "6 OM3XYZ OM 3 -", "5 OM3ABC OM 3 -", "3 DL1XYZ DL 0 DUPE"}),
              TableRows(r.out));
    EXPECT_EQ((std::vector<std::string>{"DL1XYZ 2024-12-14 12:00:00 002 DL", "OM3XYZ 2024-12-14 12:00:00 BAB OM",
                                        "OM3ABC 2024-12-14 12:01:00 BAA OM", "DL1XYZ 2024-12-14 12:05:00 001 DL"}),
              ScriptAdds(Read("h.txt")));
    EXPECT_EQ("", Score("good.cbr").err);  // a log in order gets no note
}

// ADIF as loggers and LoTW export it (tests/cli/logs/): what each says on
// standard error, the bands of --qsos and the journal's lines.
TEST_F(Program, AdifShapesOfRealLoggers) {
    struct Case {
        const char* log;
        int status;
        const char* err;                        // the whole of standard error
        std::vector<std::string> rows;          // in --qsos, from the call on
        std::vector<std::string> journalLines;  // after its header
    } cases[] = {
        {"lotw-report-microwave.adi",
         0,
         "",
         {"OM3XY\t20m\tOM\tBAA\t10\t1\t1\t-", "OK1KRQ\t3cm\tOK\tAPA\t0\t0\t0\tWRONG-BAND",
          "OK1ABC\t9cm\tOK\tAPB\t0\t0\t0\tWRONG-BAND"},
         // The host's frequency holds 32 bits of Hz: 10 GHz goes as its largest value.
         {"QSO:  4294967  SSB  2024-12-14 1300  DL1ABC  59  002  OK1KRQ  59  APA   WRONG BAND !!!",
          "QSO:  3400000  SSB  2024-12-14 1400  DL1ABC  59  003  OK1ABC  59  APB   WRONG BAND !!!"}},
        {"khz-freq-with-band.adi",
         0,
         "LOG:3: note: FREQ \"14200\" is read in kHz, on BAND 20m (ADIF's FREQ is in MHz: 14.2 for 14200 kHz)\n"
         "LOG:4: note: FREQ \"7100.5\" is read in kHz, on BAND 40M (ADIF's FREQ is in MHz: 14.2 for 14200 kHz)\n",
         {"OM3XY\t20m\tOM\tBAA\t10\t1\t1\t-", "OK1KRQ\t40m\tOK\tAPA\t10\t1\t1\t-"},
         {}},
        {"band-freq-disagree.adi",
         0,
         "LOG:2: note: BAND \"15m\" and FREQ \"14.200\" disagree: the QSO is taken on FREQ's band, 20m\n",
         {"OM3XY\t20m\tOM\tBAA\t10\t1\t1\t-", "OK1KRQ\t20m\tOK\tAPA\t10\t1\t1\t-"},
         {}},
        {"nothing-readable.adi",
         2,
         "LOG:2: FREQ \"14200\" is on no band: ADIF's FREQ is in MHz (14.2 for 14200 kHz)\n"
         "LOG:3: record without FREQ or BAND\n"
         "okom-score: no QSO of the log LOG could be read (2 lines or records left out)\n",
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        const std::string path = std::string(CLI_LOGS_DIR) + "/" + c.log;
        std::remove("j.txt");
        Outcome r = Score("--qsos --journal j.txt " + path);
        EXPECT_EQ(c.status, r.status);
        std::string err = c.err;
        for (size_t at; (at = err.find("LOG")) != std::string::npos;) err.replace(at, 3, path);
        EXPECT_EQ(err, r.err);
        if (c.status == 2) continue;
        std::vector<std::string> rows;
        std::istringstream table(r.out.substr(r.out.find("QSO\tLINE\t")));
        std::string line;
        std::getline(table, line);
        // The QSO's number and line go: the call and all that follows is what is judged.
        while (std::getline(table, line)) rows.push_back(line.substr(line.find('\t', line.find('\t') + 1) + 1));
        EXPECT_EQ(c.rows, rows);
        std::vector<std::string> journal;
        std::istringstream lines(Read("j.txt"));
        std::getline(lines, line);
        while (std::getline(lines, line)) journal.push_back(line.substr(0, line.size() - 1));  // CR LF
        EXPECT_EQ(c.journalLines, journal);
    }
}

// The host's texts end at a NUL byte: okom-score hands the core the same.
TEST_F(Program, TextsEndAtANulByteAsTheHostHandsThem) {
    const char log[] =
        "START-OF-LOG: 3.0\nCALLSIGN: OK1ABC\n"
        "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA OM3ABC 59 BAA\0XYZ\nEND-OF-LOG:\n";
    Write("nul.cbr", std::string(log, sizeof log - 1));
    Outcome r = Score("--qsos --host-script h.txt nul.cbr");
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ((std::vector<std::string>{"3 OM3ABC OM 3 -"}), TableRows(r.out));
    EXPECT_EQ((std::vector<std::string>{"OM3ABC 2024-12-14 12:00:00 BAA OM"}), ScriptAdds(Read("h.txt")));
}

// Sicily is in Italy: no multiplier of its own unless --wae.
TEST_F(Program, WaeCountriesCountAsTheirDxccEntity) {
    Write("italy.cbr",
          "START-OF-LOG: 3.0\nCALLSIGN: OK1ABC\n"
          "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA IK2ABC 59 001\n"
          "QSO: 14250 PH 2024-12-14 1201 OK1ABC 59 APA IT9ABC 59 002\nEND-OF-LOG:\n");
    Outcome dxcc = Score("--qsos --host-script h.txt italy.cbr");
    EXPECT_NE(std::string::npos, dxcc.out.find("\t4\tIT9ABC\t20m\tI\t-\t3\t0\t")) << dxcc.out;
    EXPECT_EQ("IT9ABC 2024-12-14 12:01:00 002 I", ScriptAdds(Read("h.txt")).at(1));
    Outcome wae = Score("--wae --qsos --host-script h.txt italy.cbr");
    EXPECT_NE(std::string::npos, wae.out.find("\t4\tIT9ABC\t20m\tIT9\t-\t3\t1\t")) << wae.out;
    EXPECT_EQ("IT9ABC 2024-12-14 12:01:00 002 IT9", ScriptAdds(Read("h.txt")).at(1));
}

// okom-score's own Cabrillo file: a 2.0 header's CATEGORY words in the 3.0
// fields, its name and version, the log's reports, no empty address parts,
// and a note for every category it had to assume.
TEST_F(Program, CabrilloFileOfOkomScore) {
    Write("old.cbr",
          "START-OF-LOG: 2.0\nCALLSIGN: OK1ABC\nCATEGORY: MULTI-TWO ALL HIGH\nADDRESS:\nADDRESS: Hlavni 12\n"
          "QSO: 14250 PH 2024-12-14 1200 OK1ABC 57 APA DL1XYZ 55 001\nEND-OF-LOG:\n");
    Outcome r = Score("--cabrillo c.cbr old.cbr");
    EXPECT_EQ(0, r.status) << r.err;
    std::string c = Read("c.cbr");
    for (const char* line : {"\r\nCATEGORY-OPERATOR: MULTI-OP\r\n", "\r\nCATEGORY-TRANSMITTER: TWO\r\n",
                             "\r\nCATEGORY-BAND: ALL\r\n", "\r\nCATEGORY-POWER: HIGH\r\n", "\r\nADDRESS: Hlavni 12\r\n",
                             "\r\nQSO: 14250 PH 2024-12-14 1200 OK1ABC        57  APA    DL1XYZ        55  001\r\n"}) {
        EXPECT_NE(std::string::npos, c.find(line)) << line << c;
    }
    EXPECT_NE(std::string::npos, c.find(std::string("\r\nCREATED-BY: okom-score ") + STATS_VERSION_TEXT + "\r\n"));
    EXPECT_NE(std::string::npos,
              r.err.find("okom-score: note: the Cabrillo file takes the header dialog's defaults for what the log and "
                         "the options do not give: CATEGORY-ASSISTED: NON-ASSISTED, CATEGORY-MODE: SSB, "
                         "CATEGORY-STATION: FIXED, CATEGORY-OVERLAY: NONE\n"))
        << r.err;

    Outcome none = Score("--cabrillo c.cbr --category-mode SSB good.cbr");
    EXPECT_NE(std::string::npos, none.err.find("CATEGORY-OPERATOR: SINGLE-OP, CATEGORY-ASSISTED: NON-ASSISTED, "
                                               "CATEGORY-BAND: ALL, CATEGORY-POWER: HIGH, CATEGORY-STATION: FIXED"))
        << none.err;
    EXPECT_EQ(std::string::npos, none.err.find("CATEGORY-MODE"));
}

// A call far longer than a file name may be, with an explicit output path.
TEST_F(Program, LongOwnCallWithAnExplicitPath) {
    const std::string call = "OK1" + std::string(300, 'A');
    Outcome r = Score("--call " + call + " --cabrillo c.cbr --journal j.txt good.cbr");
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_NE(std::string::npos, Read("c.cbr").find("\r\nCALLSIGN: " + call + "\r\n"));
    EXPECT_EQ(0u, Read("j.txt").find("OK OM SSB DX Contest UBN file \r\n"));
}

// A full disk: every output fails, and each earlier file stays whole.
class FullDisk : public Program {
protected:
    void SetUp() override {
        Program::SetUp();
        ASSERT_TRUE(std::filesystem::create_directory("full"));
        if (::mount("tmpfs", "full", "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
        mounted = true;
    }
    void TearDown() override {
        if (mounted) ::umount("full");
    }
    bool mounted = false;
};

TEST_F(FullDisk, EarlierFilesStayWhole) {
    std::string log = "START-OF-LOG: 3.0\nCALLSIGN: OK1ABC\n";
    for (int i = 0; i < 600; ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "QSO: 14250 PH 2024-12-14 %02d%02d OK1ABC 59 APA DL%dAA 59 %03d\n",
                      12 + i / 60 % 12, i % 60, i, i % 1000);
        log += line;
    }
    Write("big.cbr", log + "END-OF-LOG:\n");
    const std::vector<std::string> outputs = {"full/c.cbr", "full/j.txt", "full/h.txt"};
    for (const std::string& o : outputs) Write(o, "EARLIER " + o + "\r\n");
    {
        std::ofstream filler("full/filler", std::ios::binary);
        std::string block(1024, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {}
    }
    Outcome r = Score("--cabrillo full/c.cbr --journal full/j.txt --host-script full/h.txt big.cbr");
    EXPECT_EQ(2, r.status) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("cannot write the Cabrillo file full/c.cbr")) << r.err;
    for (const std::string& o : outputs) EXPECT_EQ("EARLIER " + o + "\r\n", Read(o));
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator("full")) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ((std::vector<std::string>{"c.cbr", "filler", "h.txt", "j.txt"}), left);
}

}  // namespace
