#include "replay/log_replay.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "cli/score/qso_table.h"
#include "host/linked_exports.h"
#include "host/script_interpreter.h"
#include "readers/log_reader.h"
#include "replay/host_script.h"
#include "tests/plugin/temp_working_folder.h"
#include "tests/readers/cty_fixture.h"

namespace {

// An OK station's log with one QSO of every kind the scorer must tell apart.
const char kOkLog[] =
    "START-OF-LOG: 3.0\n"
    "CALLSIGN: OK1ABC\n"
    "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001\n"
    "QSO: 14250 PH 2024-12-14 1201 OK1ABC 59 APA OM3ABC 59 BAA\n"
    "QSO: 14250 PH 2024-12-14 1202 OK1ABC 59 APA OK2ABC 59 XYZ\n"
    "QSO: 10120 PH 2024-12-14 1203 OK1ABC 59 APA W1AW 59 002\n"
    "QSO:  7100 PH 2024-12-14 1204 OK1ABC 59 APA DL1XYZ 59\n"
    "QSO: 14250 PH 2024-12-14 1205 OK1ABC 59 APA DL1XYZ 59 003\n"
    "QSO: 14250 PH 2024-12-14 1206 OK1ABC 59 APA OK1DX 59 apa\n"
    "QSO: 14251 CW 2024-12-14 1207 OK1ABC 599 APA DL2AAA 599 004\n"
    "QSO: 14252 PH 2024-12-14 1208 OK1ABC 59 APA DL2AAA/P 59 005\n"
    "QSO: 14253 PH 2024-12-14 1209 OK1ABC 59 APA W1XX/KH6 59 006\n"
    "QSO: 14254 PH 2024-12-14 1209 OK1ABC 59 APA OK2ABC 59 BBE\n"
    "QSO: 14255 PH 2024-12-14 1209 OK1ABC 59 APA VE7ZEN/MM 59 007\n"
    "END-OF-LOG:\n";

class Replay : public ::testing::Test {
protected:
    void SetUp() override {
        std::istringstream in(kSmallCty);
        std::string error;
        ASSERT_TRUE(cty.Load(in, error)) << error;
    }
    void Read(const char* text) {
        log = ReadLog(text);
        const COleDateTime none(0.0, COleDateTime::null);
        station = MakeStationSetup("OK1ABC", cty, log.qsos, none, none);
        handed.clear();
        for (const LoggedQso& q : log.qsos) handed.push_back(HostQso(q, station.ownCall, cty));
    }
    CtyDatabase cty;
    LogFile log;
    StationSetup station;
    std::vector<QsoInput> handed;
};

TEST_F(Replay, StationAndQsosAsTheHostHandsThem) {
    Read(kOkLog);
    EXPECT_EQ("OK", station.ownPrefix);
    EXPECT_EQ("EU", station.ownContinent);
    EXPECT_EQ("2024-12-14 1200", station.start.Format("%Y-%m-%d %H%M"));
    EXPECT_EQ("2024-12-14 1209", station.end.Format("%Y-%m-%d %H%M"));
    ASSERT_EQ(12u, handed.size());
    const QsoInput& q = handed[9];
    EXPECT_EQ("OK1ABC", q.ownCall);
    EXPECT_EQ("W1XX/KH6", q.call);
    EXPECT_EQ(14253000u, q.freqHz);
    EXPECT_EQ("SSB", q.mode);
    EXPECT_EQ("KH6", q.prefix);
    EXPECT_EQ("OC", q.continent);
    EXPECT_EQ("20m", q.band);
    EXPECT_EQ("30m", handed[3].band);
}

TEST_F(Replay, EveryQsoGetsItsVerdict) {
    Read(kOkLog);
    ReplayResult r = ReplayLog(station, handed, false);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(
        "QSO\tLINE\tCALL\tBAND\tPREFIX\tDISTRICT\tPOINTS\tNEW-DXCC\tNEW-DISTRICT\tDEFECT\n"
        "1\t3\tDL1XYZ\t20m\tDL\t-\t3\t1\t0\t-\n"
        "2\t4\tOM3ABC\t20m\tOM\tBAA\t3\t1\t1\t-\n"
        "3\t5\tOK2ABC\t20m\tOK\t-\t0\t0\t0\tDISTRICT\n"
        "4\t6\tW1AW\t30m\tK\t-\t0\t0\t0\tWRONG-BAND\n"
        "5\t7\tDL1XYZ\t40m\tDL\t-\t0\t0\t0\tNO-NUMBER\n"
        "6\t8\tDL1XYZ\t20m\tDL\t-\t0\t0\t0\tDUPE\n"
        "7\t9\tOK1DX\t20m\tOK\tAPA\t2\t1\t1\t-\n"
        "8\t10\tDL2AAA\t20m\tDL\t-\t0\t0\t0\tWRONG-MODE\n"
        "9\t11\tDL2AAA/P\t20m\tDL\t-\t3\t0\t0\t-\n"
        "10\t12\tW1XX/KH6\t20m\tKH6\t-\t5\t1\t0\t-\n"
        "11\t13\tOK2ABC\t20m\tOK\tBBE\t2\t0\t1\t-\n"
        "12\t14\tVE7ZEN/MM\t20m\t-\t-\t5\t0\t0\t-\n",
        QsoTable(log.qsos, handed, r.verdicts));
    // 20m: 3+3+2+3+5+2+5 points, DL OM OK KH6, districts BAA APA BBE. OK2ABC
    // worked again after a bad district counts; the maritime mobile earns
    // points and no multiplier.
    EXPECT_NE(std::string::npos, r.page.find("Score: 23*(4+3) = 161\r\n")) << r.page;
    EXPECT_NE(std::string::npos, r.page.find("Dupe\t 1\r\nBad QSO\t 4\r\n")) << r.page;
    EXPECT_EQ(0u, r.journal.find("OK OM SSB DX Contest UBN file \r\n"));
    EXPECT_NE(std::string::npos, r.journal.find("W1AW  59  002   WRONG BAND !!!\r\n")) << r.journal;
}

TEST_F(Replay, HtmlPageOnRequest) {
    Read(kOkLog);
    ReplayResult r = ReplayLog(station, handed, true);
    EXPECT_EQ(0u, r.page.find("<html>"));
}

TEST_F(Replay, ExportWritesTheCabrilloFileWithTheDialogsValues) {
    Read(kOkLog);
    std::string cabrillo, error;
    ASSERT_TRUE(ExportCabrillo(
        station, HandAll(handed), [](CabrilloHeader& h) { h.m_categoryPower = "QRP"; }, cabrillo, error))
        << error;
    EXPECT_EQ(0u, cabrillo.find("START-OF-LOG: 3.0\r\nCALLSIGN: OK1ABC\r\n"));
    EXPECT_NE(std::string::npos, cabrillo.find("\r\nCATEGORY-POWER: QRP\r\n"));
    EXPECT_NE(std::string::npos, cabrillo.find("\r\nCLAIMED-SCORE: 161\r\n"));
    // Bad QSOs are left out, the dupe is written.
    size_t lines = 0;
    for (size_t at = cabrillo.find("\r\nQSO: "); at != std::string::npos; at = cabrillo.find("\r\nQSO: ", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(8u, lines);
}

// The script okom-score writes for the test host makes the same calls: run
// through the host's own interpreter over the linked-in plug-in, it prints
// the replay's page. Odd bytes in a field must survive the script's escapes.
TEST_F(Replay, HostScriptGivesTheSamePage) {
    Read(
        "<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:6>120007<FREQ:9>14.250001<MODE:3>SSB<SRX_STRING:3>BAA"
        "<STX_STRING:4>1\\\t\xE8<EOR>"
        "<CALL:6>DL1XYZ<QSO_DATE:8>20241214<TIME_ON:4>1210<FREQ:5>7.100<MODE:3>SSB<SRX_STRING:2>12"
        "<STX_STRING:2>\r\n<EOR>"
        "<CALL:6>OK1ABC<QSO_DATE:8>20241215<TIME_ON:4>1159<FREQ:5>3.700<MODE:3>SSB<SRX_STRING:3>XYZ"
        "<STX_STRING:1>3<EOR>");
    ASSERT_EQ(3u, handed.size());
    ReplayResult replay = ReplayLog(station, handed, false);
    std::string script = HostScript(station, HandAll(handed), false);

    TempWorkingFolder work;
    LinkedScriptHost linked;
    ASSERT_EQ(kScriptCompleted, linked.Run("cli.script", script)) << linked.errors.text;
    EXPECT_EQ("reset\t1\nadd\t1\nadd\t1\nadd\t1\nresult\t-1\t" + std::to_string(replay.page.size()) + "\n" +
                  replay.page + "\nend\n",
              linked.out.text);
}

// okom-check replays every log twice on plain threads and a web server
// replays side by side: each replay keeps its own files, so one thread's
// journal or page never shows another's QSOs. Replay k takes the first k
// QSOs, so any two differ.
TEST_F(Replay, ReplaysSideBySideGiveWhatEachGivesAlone) {
    Read(kOkLog);
    std::vector<std::vector<QsoInput>> logs;
    std::vector<ReplayResult> alone;
    for (size_t k = 1; k <= handed.size(); ++k) {
        logs.emplace_back(handed.begin(), handed.begin() + static_cast<std::ptrdiff_t>(k));
        alone.push_back(ReplayLog(station, HandAll(logs.back()), k % 2 == 0));
    }
    std::vector<ReplayResult> together(logs.size() * 4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (size_t i = t; i < together.size(); i += 8) {
                const size_t k = i % logs.size();
                together[i] = ReplayLog(station, HandAll(logs[k]), (k + 1) % 2 == 0);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (size_t i = 0; i < together.size(); ++i) {
        const ReplayResult& want = alone[i % logs.size()];
        SCOPED_TRACE("replay " + std::to_string(i));
        EXPECT_EQ(together[i].page, want.page);
        EXPECT_EQ(together[i].journal, want.journal);
        EXPECT_EQ(together[i].diagnostics, want.diagnostics);
    }
}

TEST(ScriptDate, ExactValuesSurviveTheScript) {
    EXPECT_EQ("2024-12-14 12:00:07", ScriptDate(COleDateTime::FromParts(2024, 12, 14, 12, 0, 7)));
    EXPECT_EQ("null", ScriptDate(COleDateTime(0.0, COleDateTime::null)));
    EXPECT_EQ("days:0.5:1", ScriptDate(COleDateTime(0.5, COleDateTime::invalid)));
    EXPECT_EQ("days:45640.000001:0", ScriptDate(COleDateTime(45640.000001, COleDateTime::valid)));
}

}  // namespace
