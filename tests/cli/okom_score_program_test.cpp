// The program as scripts call it: exit statuses, messages on stderr and
// what goes where.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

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
        Write("nocall.adi", "<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB<SRX:3>BAA<EOR>");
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Outcome r = Score(c.args);
        EXPECT_EQ(c.status, r.status) << r.err;
        EXPECT_NE(std::string::npos, r.err.find(c.inStderr)) << r.err;
        if (c.status == 0) {
            EXPECT_EQ("", r.err);
        }
        if (c.status < 2) {
            EXPECT_EQ(0u, r.out.find("  OK OM SSB DX Contest 14.12-14.12.2024 \r\n"));
        }
    }
}

TEST_F(Program, OutputFilesAndOptions) {
    Outcome r = Score("--journal j.txt --cabrillo c.cbr --host-script h.txt --category-power QRP "
                  "--soapbox 'first\\nsecond' --start '2024-12-13 12:00' --end 2024-12-14T12:00 bad.cbr");
    EXPECT_EQ(1, r.status) << r.err;
    EXPECT_EQ(0u, r.out.find("  OK OM SSB DX Contest 13.12-14.12.2024 \r\n")) << r.out;
    EXPECT_EQ("OK OM SSB DX Contest UBN file \r\n", Read("j.txt"));
    std::string cabrillo = Read("c.cbr");
    EXPECT_NE(std::string::npos, cabrillo.find("\r\nCATEGORY-POWER: QRP\r\n"));
    EXPECT_NE(std::string::npos, cabrillo.find("\r\nSOAPBOX: first\r\nSOAPBOX: second\r\n"));
    EXPECT_NE(std::string::npos, cabrillo.find(" DL1XYZ "));
    EXPECT_NE(std::string::npos, cabrillo.find(" OM3XYZ "));
    std::string script = Read("h.txt");
    EXPECT_NE(std::string::npos, script.find("\nreset\t0\tOK1ABC\t2024-12-13 12:00:00\t2024-12-14 12:00:00\tOK\tEU\n"));
    EXPECT_NE(std::string::npos, script.find("\nresult\n"));

    Outcome html = Score("--html --qsos good.cbr");
    EXPECT_EQ(0u, html.out.find("<html>"));
    EXPECT_NE(std::string::npos, html.out.find("QSO\tLINE\tCALL\t"));
}

TEST_F(Program, HelpNamesEveryOption) {
    Outcome r = Score("--help");
    EXPECT_EQ(0, r.status);
    for (const char* option : {"--cty", "--call", "--start", "--end", "--html", "--qsos", "--journal", "--cabrillo",
                               "--host-script", "--name", "--category-power", "--soapbox", "--address-country"}) {
        EXPECT_NE(std::string::npos, r.out.find(option)) << option;
    }
}

}  // namespace
