// The program as scripts call it: exit statuses, messages on stderr and
// what goes where.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/version.h"
#include "cli/file_io.h"
#include "cli/scoped_work_directory.h"
#include "tests/readers/cty_fixture.h"

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(work.Ok()) << work.Error();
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
    void Write(const std::string& name, const std::string& text) {
        std::string error;
        ASSERT_TRUE(WriteWholeFile(name, text, error)) << error;
    }
    std::string Read(const std::string& name) {
        std::string text, error;
        EXPECT_TRUE(ReadWholeFile(name, text, error)) << name << ": " << error;
        return text;
    }
    Outcome Score(const std::string& args) {
        Outcome r;
        std::string command = std::string(OKOM_SCORE) + " --cty cty.dat " + args + " >out.txt 2>err.txt";
        int raw = std::system(command.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = Read("out.txt");
        r.err = Read("err.txt");
        return r;
    }
    ScopedWorkDirectory work;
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
        {"- </dev/zero", 2, "cannot read the log stdin: larger than 32 MB, the most a log may hold\n"},
        {"huge.cbr", 2, "cannot read the log huge.cbr: larger than 32 MB"},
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
    Write("cut.cbr", "START-OF-LOG: 3.0\nCALLSIGN: OK1ABC\n"
                     "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001\n"
                     "QSO: 14250 PH 2024-12-14 1201 OK1ABC 59 APA OM3ABC 59 BAA\n");
    Write("cut.adi", "<EOH>\n<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB"
                     "<STATION_CALLSIGN:6>OK1ABC<SRX:3>BAA<STX:3>APA\n");
    Write("other.cbr", "START-OF-LOG: 3.0\nCONTEST: CQ-WW-SSB\nCALLSIGN: OK1ABC\n"
                       "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001\nEND-OF-LOG:\n");
    Write("cw.cbr", "START-OF-LOG: 3.0\nCONTEST: OK-OM-DX-CW\nCALLSIGN: OK1ABC\n"
                    "QSO: 14050 CW 2024-12-14 1200 OK1ABC 599 APA DL1XYZ 599 001\nEND-OF-LOG:\n");
    Write("log.adx", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ADX>\n<HEADER></HEADER>\n<RECORDS>\n"
                     "<RECORD><CALL>OM3XY</CALL></RECORD>\n</RECORDS>\n</ADX>\n");
    const std::string canada = "Canada: 05: 09: NA: 44.35: 78.75: 5.0: VE:\n    VE,=VER";
    Write("old-cty.dat", kSmallCty + canada + "20230502;\n");
    Write("recent-cty.dat", kSmallCty + canada + "20240101;\n");
    {
        std::ofstream huge("huge.cbr", std::ios::binary);
        huge.seekp((std::streamoff{33} << 20) - 1);
        huge.put('\n');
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

TEST_F(Program, OutputFilesAndOptions) {
    Outcome r = Score("--journal j.txt --cabrillo c.cbr --host-script h.txt --category-power QRP "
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
                                   "--html", "--qsos", "--journal", "--cabrillo", "--host-script", "--version", "--name",
                                   "--category-power", "--soapbox", "--address-country"}) {
            EXPECT_NE(std::string::npos, r.out.find(option)) << option;
        }
    }
    Outcome version = Score("--version");
    EXPECT_EQ(0, version.status);
    EXPECT_EQ(std::string("okom-score ") + STATS_VERSION_TEXT + "\n", version.out);
}

}  // namespace
