#include "cabrillo/cabrillo_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "plugin/native/native_platform.h"
#include "plugin/session_export.h"

namespace fs = std::filesystem;

namespace {

// A function, not a global: FromParts must not run during static
// initialisation, before the date code's own tables are set up.
COleDateTime QsoTime() { return COleDateTime::FromParts(2026, 2, 14, 7, 5, 0); }

CabrilloHeader SmallHeader() {
    CabrilloHeader h;
    h.m_callsign = "OK1ABC";
    h.m_fileStem = "OK1ABC";
    h.m_categoryOperator = "SINGLE-OP";
    h.m_categoryAssisted = "NON-ASSISTED";
    h.m_categoryBand = "ALL";
    h.m_categoryMode = "SSB";
    h.m_categoryPower = "HIGH";
    h.m_categoryStation = "FIXED";
    h.m_categoryTransmitter = "ONE";
    h.m_categoryOverlay = "ROOKIE";
    h.m_contest = "SOMETHING";  // never printed
    h.m_claimed = "777";        // never printed
    h.m_location = "DX";
    h.m_name = "Jan Novak";
    h.m_operators = "OK1ABC OK1XYZ";
    h.m_soapbox = "first\r\nSOAPBOX: second";
    return h;
}

const char kSmallHeaderLines[] =
    "START-OF-LOG: 3.0\r\n"
    "CALLSIGN: OK1ABC\r\n"
    "CONTEST: OK-OM-DX\r\n"
    "CATEGORY-OPERATOR: SINGLE-OP\r\n"
    "CATEGORY-ASSISTED: NON-ASSISTED\r\n"
    "CATEGORY-BAND: ALL\r\n"
    "CATEGORY-MODE: SSB\r\n"
    "CATEGORY-POWER: HIGH\r\n"
    "CATEGORY-STATION: FIXED\r\n"
    "CATEGORY-TRANSMITTER: ONE\r\n"
    "CATEGORY-OVERLAY: ROOKIE\r\n"
    "CLAIMED-SCORE: 1234\r\n"
    "CLUB: \r\n"
    "CREATED-BY: Quor 2.21\r\n"
    "LOCATION: DX\r\n"
    "EMAIL: \r\n"
    "NAME: Jan Novak\r\n"
    "ADDRESS: \r\n"
    "ADDRESS-CITY: \r\n"
    "ADDRESS-STATE-PROVINCE: \r\n"
    "ADDRESS-POSTALCODE: \r\n"
    "ADDRESS-COUNTRY: \r\n"
    "OPERATORS: OK1ABC OK1XYZ\r\n"
    "SOAPBOX: first\r\n"
    "SOAPBOX: second\r\n";

TEST(QsoLineTest, Columns) {
    struct Case {
        const char* name;
        const char* call;
        int freqKhz;
        const char* mode;
        COleDateTime time;
        const char* sent;
        const char* rcvd;
        const char* expected;
    };
    const COleDateTime invalid(0.0, COleDateTime::invalid);
    const COleDateTime null(0.0, COleDateTime::null);
    const Case cases[] = {
        {"plain", "DL1XYZ", 3750, "SSB", QsoTime(), "001", "005",
         "QSO:  3750 PH 2026-02-14 0705 OK1ABC        59  001    DL1XYZ        59  005\r\n"},
        {"six digits", "DL1XYZ", 144300, "CW", QsoTime(), "001", "PRA",
         "QSO: 144300 CW 2026-02-14 0705 OK1ABC        59  001    DL1XYZ        59  PRA\r\n"},
        {"long values push", "DL1XYZ/MM/QRP", 14200, "SSB", QsoTime(), "123456", "0042",
         "QSO: 14200 PH 2026-02-14 0705 OK1ABC        59  123456  DL1XYZ/MM/QRP  59  0042\r\n"},
        {"mode in lower case", "DL1XYZ", 7050, "ssb", QsoTime(), "2", "3",
         "QSO:  7050 ?? 2026-02-14 0705 OK1ABC        59  2      DL1XYZ        59  3\r\n"},
        {"invalid time", "DL1XYZ", 3750, "SSB", invalid, "001", "005",
         "QSO:  3750 PH Invalid DateTime OK1ABC        59  001    DL1XYZ        59  005\r\n"},
        {"null time", "DL1XYZ", 3750, "SSB", null, "001", "005",
         "QSO:  3750 PH  OK1ABC        59  001    DL1XYZ        59  005\r\n"},
        {"control characters", "DL1\r\nXYZ", 3750, "SSB", QsoTime(), "0\t1", "PRA\n",
         "QSO:  3750 PH 2026-02-14 0705 OK1ABC        59  0 1    DL1  XYZ      59  PRA \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CabrilloHeader header;
        header.m_callsign = "OK1ABC";
        AppendQsoLine(header, c.call, c.freqKhz, CabrilloModeCode(c.mode), c.time, c.sent, c.rcvd);
        ASSERT_EQ(header.m_qsoLines.size(), 1u);
        EXPECT_EQ(header.m_qsoLines[0], c.expected);
    }
}

TEST(CabrilloFileTextTest, HeaderThenQsoLinesThenEnd) {
    CabrilloHeader header = SmallHeader();
    EXPECT_EQ(CabrilloFileText(header, 1234, "2.21"), std::string(kSmallHeaderLines) + "END-OF-LOG:\r\n");

    header.m_qsoLines = {"QSO: a\r\n", "QSO: b\r\n"};
    EXPECT_EQ(CabrilloFileText(header, 1234, "2.21"),
              std::string(kSmallHeaderLines) + "QSO: a\r\nQSO: b\r\nEND-OF-LOG:\r\n");
}

// The overlay is printed right after CATEGORY-TRANSMITTER unless there is
// none; the own call loses the blanks typed around it in the CALLSIGN line
// only, the QSO lines carry it as the dialog left it.
TEST(CabrilloFileTextTest, OverlayLineAndTrimmedCallsign) {
    struct Case {
        const char* name;
        const char* callsign;
        const char* overlay;
        const char* callsignLine;
        const char* afterTransmitter;  // the line after CATEGORY-TRANSMITTER
        const char* sentCall;          // the QSO line's sent-call column
    };
    const Case cases[] = {
        {"overlay", "OK1ABC", "ROOKIE", "CALLSIGN: OK1ABC", "CATEGORY-OVERLAY: ROOKIE", "OK1ABC       "},
        {"blanks around both", "  OK1ABC\t", " CLASSIC ", "CALLSIGN: OK1ABC", "CATEGORY-OVERLAY: CLASSIC",
         "  OK1ABC     "},
        {"dialog default", "OK1ABC", "NONE", "CALLSIGN: OK1ABC", "CLAIMED-SCORE: 5", "OK1ABC       "},
        {"none typed small", "OK1ABC", "none", "CALLSIGN: OK1ABC", "CLAIMED-SCORE: 5", "OK1ABC       "},
        {"empty", "OK1ABC", "", "CALLSIGN: OK1ABC", "CLAIMED-SCORE: 5", "OK1ABC       "},
        {"blank", "OK1ABC", "   ", "CALLSIGN: OK1ABC", "CLAIMED-SCORE: 5", "OK1ABC       "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CabrilloHeader header = SmallHeader();
        header.m_callsign = c.callsign;
        header.m_categoryOverlay = c.overlay;
        AppendQsoLine(header, "DL1XYZ", 3750, "PH", QsoTime(), "001", "005");
        const std::string text = CabrilloFileText(header, 5, "2.21");
        std::vector<std::string> lines;
        for (size_t from = 0, end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2) {
            lines.push_back(text.substr(from, end - from));
        }
        ASSERT_GT(lines.size(), 11u);
        EXPECT_EQ(lines[1], c.callsignLine);
        EXPECT_EQ(lines[9], "CATEGORY-TRANSMITTER: ONE");
        EXPECT_EQ(lines[10], c.afterTransmitter);
        const std::string qso = lines[lines.size() - 2];
        EXPECT_EQ(qso.substr(30, 13), c.sentCall) << qso;
    }
}

// Reads a file back the way a log checker does: one tag per line.
struct ParsedLog {
    std::vector<std::pair<std::string, std::string>> tags;
    bool onlyCrLf = true;
};

ParsedLog ParseCabrillo(const std::string& text) {
    ParsedLog log;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find("\r\n", from);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(from, end - from);
        if (line.find_first_of("\r\n") != std::string::npos) log.onlyCrLf = false;
        size_t colon = line.find(':');
        std::string tag = line.substr(0, colon);
        std::string value = colon == std::string::npos || colon + 2 > line.size() ? "" : line.substr(colon + 2);
        log.tags.emplace_back(tag, value);
        from = end + 2;
    }
    return log;
}

TEST(CabrilloFileTextTest, HostileValuesNeverBreakTheLayout) {
    CabrilloHeader header = SmallHeader();
    header.m_name = "Jan\r\nCALLSIGN: FAKE";
    header.m_address = "Street 1\n";
    header.m_club = "\x1b[0m";
    header.m_soapbox = "one\rtwo\r\nSOAPBOX: three\x01";
    AppendQsoLine(header, "DL1\rX", 3750, "PH", QsoTime(), "001\n", "END-OF-LOG:\r\n");
    const std::string text = CabrilloFileText(header, 5, "2.21");

    const ParsedLog log = ParseCabrillo(text);
    EXPECT_TRUE(log.onlyCrLf);
    // The overlay line, one extra SOAPBOX line, one QSO.
    ASSERT_EQ(log.tags.size(), 23u + 1 + 1 + 1 + 1);
    EXPECT_EQ(log.tags.front(), std::make_pair(std::string("START-OF-LOG"), std::string("3.0")));
    EXPECT_EQ(log.tags.back().first, "END-OF-LOG");
    EXPECT_EQ(log.tags[1], std::make_pair(std::string("CALLSIGN"), std::string("OK1ABC")));
    EXPECT_EQ(log.tags[16].second, "Jan  CALLSIGN: FAKE");
    EXPECT_EQ(log.tags[23], std::make_pair(std::string("SOAPBOX"), std::string("one two")));
    EXPECT_EQ(log.tags[24], std::make_pair(std::string("SOAPBOX"), std::string("three ")));

    const std::string& qso = log.tags[25].second;
    std::istringstream fields(qso);
    std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
    EXPECT_EQ(words, std::vector<std::string>(
                         {"3750", "PH", "2026-02-14", "0705", "OK1ABC", "59", "001", "DL1", "X", "59", "END-OF-LOG:"}));
}

class ExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("stats-cabrillo-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        state.Cabrillo = SmallHeader();
        state.Cabrillo.m_fileStem = (folder / "OK1ABC").string();
        state.Score = 1234;
        state.HostVersion = "2.21";
        native.ui.onMessage = [this](const std::string& caption, const std::string& text) {
            messages.push_back(caption + "|" + text);
        };
    }
    void TearDown() override { fs::remove_all(folder); }

    void Add(const char* call, const char* mode, const char* rcvd, int bad = 0, int dupe = 0) {
        CInfo qso;
        qso.m_call = call;
        qso.m_mode = mode;
        qso.m_freqKhz = 3750;
        qso.m_time = QsoTime().m_dt;
        qso.m_exchSent = std::to_string(state.QsoLog.size() + 1);
        qso.m_exchRcvd = rcvd;
        qso.m_bad = bad;
        qso.m_dupe = dupe;
        state.QsoLog.Append(qso);
    }
    std::string Target() const { return (folder / "OK1ABC.cbr").string(); }
    static std::string Slurp(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Pass() { RunExportPass(state, state.QsoLog.size(), WorkFolder(native.files), native.platform); }

    fs::path folder;
    SessionState state;
    NativePlatform native;
    std::vector<std::string> messages;
};

TEST_F(ExportTest, BadQsosAreLeftOutDupesKeptAndEveryPassWritesEachQsoOnce) {
    Add("DL1XYZ", "SSB", "005");
    Add("OK2AA", "SSB", "PRA", /*bad=*/1);
    Add("DL1XYZ", "SSB", "006", 0, /*dupe=*/1);
    Add("G4ABC", "ssb", "007");
    const std::string expected = std::string(kSmallHeaderLines) +
                                 "QSO:  3750 PH 2026-02-14 0705 OK1ABC        59  1      DL1XYZ        59  005\r\n"
                                 "QSO:  3750 PH 2026-02-14 0705 OK1ABC        59  3      DL1XYZ        59  006\r\n"
                                 "QSO:  3750 ?? 2026-02-14 0705 OK1ABC        59  4      G4ABC         59  007\r\n"
                                 "END-OF-LOG:\r\n";
    Pass();
    Pass();
    EXPECT_EQ(Slurp(Target()), expected);
    EXPECT_EQ(messages, std::vector<std::string>(2, "Output|File produced: " + Target()));
    EXPECT_FALSE(fs::exists(Target() + ".tmp"));
}

TEST_F(ExportTest, OnlyTheQsosCountedAtTheStartOfTheCallAreWritten) {
    Add("DL1XYZ", "SSB", "005");
    Add("G4ABC", "SSB", "007");
    RunExportPass(state, 1, WorkFolder(native.files), native.platform);
    EXPECT_EQ(Slurp(Target()).find("G4ABC"), std::string::npos);
}

TEST_F(ExportTest, AllBadGivesHeaderThenEnd) {
    Add("OK2AA", "SSB", "XXX", 1);
    Pass();
    EXPECT_EQ(Slurp(Target()), std::string(kSmallHeaderLines) + "END-OF-LOG:\r\n");
}

TEST_F(ExportTest, ReplacesALongerOldFileWhole) {
    std::ofstream(Target(), std::ios::binary) << std::string(100000, 'x');
    Pass();
    EXPECT_EQ(Slurp(Target()), std::string(kSmallHeaderLines) + "END-OF-LOG:\r\n");
}

TEST_F(ExportTest, AFileThatCannotBeWrittenLeavesTheOldOneAndSaysSo) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& folder)> arrange;
        const char* reason;
    };
    const Case cases[] = {
        // The temporary file cannot be created: the old log stays as it was.
        {"temporary name taken by a folder",
         [](const fs::path& f) {
             std::ofstream(f / "OK1ABC.cbr", std::ios::binary) << "old log";
             fs::create_directory(f / "OK1ABC.cbr.tmp");
         },
         "Is a directory"},
        // Written, but it cannot be moved over the target.
        {"target is a folder",
         [](const fs::path& f) {
             fs::create_directory(f / "OK1ABC.cbr");
             std::ofstream(f / "OK1ABC.cbr" / "keep", std::ios::binary) << "old log";
         },
         "Is a directory"},
        {"folder missing", [](const fs::path& f) { fs::remove_all(f); }, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        messages.clear();
        native.diagnostics.problems.clear();
        c.arrange(folder);
        Pass();
        EXPECT_EQ(messages,
                  std::vector<std::string>({"Output|File not produced: " + Target() + " (" + c.reason + ")"}));
        EXPECT_EQ(native.diagnostics.problems.size(), 1u);
        if (fs::is_regular_file(Target())) {
            EXPECT_EQ(Slurp(Target()), "old log");
        } else if (fs::is_directory(Target())) {
            EXPECT_EQ(Slurp(folder / "OK1ABC.cbr" / "keep"), "old log");
        }
        EXPECT_FALSE(fs::is_regular_file(Target() + ".tmp"));
    }
}
}  // namespace
