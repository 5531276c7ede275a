#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>

#include "tests/plugin/session_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST_F(SessionTest, ResetStoresDatesAndStartsTheJournal) {
    WriteBytes(kJournalName, "old lines\r\n");
    session.AddQso(MakeQso());
    State().WorkedBands = {"20m"};
    EXPECT_EQ(session.Reset(MakeReset()), 1);

    EXPECT_EQ(State().OwnCall, "OK1XYZ");
    EXPECT_EQ(State().OwnContinent, "EU");
    EXPECT_EQ(State().StartDayMonth, "03.02");
    EXPECT_EQ(State().ContestYear, "2024");
    EXPECT_EQ(State().EndDate, "04.02.2024");
    EXPECT_EQ(State().BadQsoFileName, kJournalName);
    EXPECT_EQ(Journal(), kHeaderLine);
    EXPECT_TRUE(State().QsoLog.empty());
    EXPECT_TRUE(State().WorkedBands.empty());
    const char* const bands[] = {"160m", "80m", "40m", "20m", "15m", "10m"};
    for (int k = 0; k < kBandCount; ++k) {
        EXPECT_EQ(State().PrevQsoTable[k], (std::vector<std::string>{bands[k], "-", "-", "-", "-"}));
    }
}

TEST_F(SessionTest, ResetWithoutUsableDates) {
    ResetInput in = MakeReset();
    in.start = COleDateTime(0.0, COleDateTime::null);
    in.end = COleDateTime(0.0, COleDateTime::null);
    session.Reset(in);
    EXPECT_EQ(State().StartDayMonth, "");
    EXPECT_EQ(State().EndDate, "");
    EXPECT_EQ(ReadBytes("BadQSO_DoverARUZOZE_.txt"), kHeaderLine);

    in.end = COleDateTime(45000.0, COleDateTime::invalid);
    session.Reset(in);
    EXPECT_EQ(State().EndDate, "Invalid DateTime");
    EXPECT_EQ(ReadBytes("BadQSO_DoverARUZOZE_Invalid DateTime.txt"), kHeaderLine);
}

// Each start decides the flags from its own prefix; run in this order the
// table also shows that a flag set by one start is cleared by the next.
TEST_F(SessionTest, StationFlagsFollowEachStart) {
    const struct {
        const char* prefix;
        int okOm, russian;
    } cases[] = {
        {"OK", 1, 0},  {"UA", 0, 1},    {"om", 0, 0},    {"OM", 1, 0},  {"UA2/f", 0, 1}, {"UA2/F", 0, 0},
        {"UA2", 0, 1}, {"UA9", 0, 1},   {"ua", 0, 0},    {"UN", 0, 1},  {"UR", 0, 1},    {"EU", 0, 1},
        {"OK ", 0, 0}, {"DL", 0, 0},    {"", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        session.Reset(MakeReset(c.prefix));
        EXPECT_EQ(State().OwnPrefix, c.prefix);
        EXPECT_EQ(State().OwnStationOkOm, c.okOm);
        EXPECT_EQ(State().RussianText, c.russian);
    }
}

struct HostIniCase {
    const char* name;
    std::map<std::string, std::string> files;
    const char* searchPrefix;
    const char* version;
};

TEST(HostVersion, ReadFromTheHostIni) {
    const HostIniCase cases[] = {
        {"no ini at all", {}, "", "Quor"},
        {"other ini files only", {{"Other.ini", "Quor=9\r\n"}}, "", "Quor"},
        {"version line", {{"Quor2.ini", "[Main]\r\nName=x\r\nQuor=2.19\r\n"}}, "", "2.19"},
        {"first line that holds the key wins", {{"Quor2.ini", "Quor=2.20\nQuor=2.21\n"}}, "", "2.20"},
        {"text from the sixth character", {{"Quor2.ini", "XQuor=2.19\r\n"}}, "", "=2.19"},
        {"last line without line end", {{"Quor2.ini", "a=b\r\nQuor=2.14R"}}, "", "2.14R"},
        {"no version line", {{"Quor2.ini", "[Main]\r\n"}}, "", "Quor"},
        {"name found in the search folder, file read here",
         {{"host/MyQuor2.ini", "Quor=1.0\r\n"}, {"Quor2.ini", "Quor=2.22\r\n"}}, "host/", "2.22"},
        {"name found but no file here", {{"host/Quor2.ini", "Quor=1.0\r\n"}}, "host/", "Quor"},
        {"search prefix joins the pattern", {{"Quor2.ini", "Quor=2.19\r\n"}}, "nowhere/", "Quor"},
    };
    for (const HostIniCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkingFolder folder;
        for (const auto& [name, bytes] : c.files) {
            const fs::path folderOfFile = fs::path(name).parent_path();
            if (!folderOfFile.empty()) fs::create_directories(folderOfFile);
            WriteBytes(name, bytes);
        }
        NativePlatform native;
        Session session(native.platform);
        ResetInput in = MakeReset();
        in.iniSearchPrefix = c.searchPrefix;
        session.Reset(in);
        EXPECT_EQ(session.State().HostVersion, c.version);
    }
}

TEST(LiveWindowsStart, StartToggleAndHostVersions) {
    const struct {
        const char* version;
        int starts;  // start requests of the first session start
    } cases[] = {
        {"2.19", 1}, {"Quor", 1}, {"2.14r", 1}, {"2.13", 1}, {"2.14", 0}, {"2.14R", 0},
        {"2.15", 0}, {"2.16", 0}, {"2.17", 0},  {"2.18", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        TempWorkingFolder folder;
        WriteBytes("Quor2.ini", std::string("Quor=") + c.version + "\r\n");
        NativePlatform native;
        Session session(native.platform);
        session.Reset(MakeReset());
        EXPECT_EQ(native.windows.startRequests, c.starts);
        EXPECT_EQ(native.settings.values["Start"], "1");
        session.Reset(MakeReset());  // found set: cleared, nothing starts
        EXPECT_EQ(native.windows.startRequests, c.starts);
        EXPECT_EQ(native.settings.values["Start"], "0");
        session.Reset(MakeReset());
        EXPECT_EQ(native.windows.startRequests, 2 * c.starts);
        EXPECT_EQ(native.settings.values["Start"], "1");
    }
}

TEST_F(SessionTest, RunningSetupWindowKeepsTheToggle) {
    windows.setupWindow = true;
    StartContest();
    EXPECT_EQ(windows.startRequests, 0);
    EXPECT_EQ(native.settings.values.count("Start"), 0u);
}

TEST_F(SessionTest, StartToggleReadLikeAtoi) {
    native.settings.values["Start"] = " 7x";
    StartContest();
    EXPECT_EQ(windows.startRequests, 0);
    EXPECT_EQ(native.settings.values["Start"], "0");
}

TEST_F(SessionTest, ExportRequestRunsTheHeaderDialog) {
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        std::vector<std::string> callsigns;
        native.ui.onHeaderDialog = [&](CabrilloHeader& header) {
            callsigns.push_back(header.m_callsign);
            return confirm;
        };
        native.settings.values.clear();
        ResetInput in = MakeReset();
        in.exportRequested = 1;
        EXPECT_EQ(session.Reset(in), 1);
        EXPECT_EQ(callsigns, std::vector<std::string>{"OK1XYZ"});
        EXPECT_EQ(State().ExportRequested, confirm ? 1 : 0);
        // An export session sets the toggle just before its test, so the
        // windows never start from it.
        EXPECT_EQ(windows.startRequests, 0);
        EXPECT_EQ(native.settings.values["Start"], "0");
        EXPECT_EQ(Journal(), kHeaderLine);
    }
    native.ui.onHeaderDialog = [](CabrilloHeader&) -> bool { throw std::logic_error("no dialog expected"); };
    session.Reset(MakeReset());
    EXPECT_EQ(State().ExportRequested, 0);
}

}  // namespace
