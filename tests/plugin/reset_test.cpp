/*
 * Starts sessions with varied input and checks what the start leaves behind: station and date
 * fields, the journal, the host version read from an ini file, and the stored "Start" toggle that
 * decides whether the live windows are asked to start. The toggle is kept in the platform's
 * settings and so outlives a reset, which makes the number and order of resets part of several
 * tests. Tests that vary the ini or the work folder build a platform and session of their own for
 * each case, while the others use the fixture's. The last test takes a session from its start to
 * the exported file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include "tests/plugin/session_fixture.h"

namespace {

namespace fs = std::filesystem;

// An old file, a logged QSO and a worked band are planted first, so the checks below see them
// replaced or cleared by the start.
TEST_F(SessionTest, ResetStoresDatesAndStartsTheJournal) {
    WriteBytes(kJournalName, "old lines\r\n");
    session.AddQso(MakeQso());
    State().WorkedBands = {"20m"};
    EXPECT_EQ(session.Reset(MakeReset()), 1);

    EXPECT_EQ(State().OwnCall, "OK1XYZ");
    EXPECT_EQ(State().OwnContinent, "EU");
    // The start date is split into day with month and year, while the end date is kept whole. The
    // journal is named after the end, with underscores for dots: 04.02.2024 gives 04_02_2024.
    EXPECT_EQ(State().StartDayMonth, "03.02");
    EXPECT_EQ(State().ContestYear, "2024");
    EXPECT_EQ(State().EndDate, "04.02.2024");
    EXPECT_EQ(State().BadQsoFileName, kJournalName);
    EXPECT_EQ(Journal(), kHeaderLine);
    EXPECT_TRUE(State().QsoLog.empty());
    EXPECT_TRUE(State().WorkedBands.empty());
    // The index order of the band tables, from 160m at 0 to 10m at 5.
    const char* const bands[] = {"160m", "80m", "40m", "20m", "15m", "10m"};
    for (int k = 0; k < kBandCount; ++k) {
        // A row begins with its band's name, followed by four "-" for the places not yet filled.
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
    // A null end gives an empty date, so the file name stops right after its last underscore.
    EXPECT_EQ(ReadBytes("BadQSO_DoverARUZOZE_.txt"), kHeaderLine);

    // The status decides, not the 45000: the date turns into the text "Invalid DateTime", which
    // also ends up in the file name.
    in.end = COleDateTime(45000.0, COleDateTime::invalid);
    session.Reset(in);
    EXPECT_EQ(State().EndDate, "Invalid DateTime");
    EXPECT_EQ(ReadBytes("BadQSO_DoverARUZOZE_Invalid DateTime.txt"), kHeaderLine);
}

// Each start decides the flags from its own prefix; run in this order the
// table also shows that a flag set by one start is cleared by the next.
TEST_F(SessionTest, StationFlagsFollowEachStart) {
    // The comparison is exact: "om" and "OK " with a trailing blank do not count as OK or OM.
    // "UA2/F" is kept out of the Russian text, but only in that spelling, so "UA2/f" still sets
    // the flag.
    const struct {
        const char* prefix;
        int okOm, russian;
    } cases[] = {
        {"OK", 1, 0},    {"UA", 0, 1},  {"om", 0, 0},  {"OM", 1, 0}, {"UA2/f", 0, 1},
        {"UA2/F", 0, 0}, {"UA2", 0, 1}, {"UA9", 0, 1}, {"ua", 0, 0}, {"UN", 0, 1},
        {"UR", 0, 1},    {"EU", 0, 1},  {"OK ", 0, 0}, {"DL", 0, 0}, {"", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        session.Reset(MakeReset(c.prefix));
        // The prefix is stored as given, with its case and any trailing blank.
        EXPECT_EQ(State().OwnPrefix, c.prefix);
        EXPECT_EQ(State().OwnStationOkOm, c.okOm);
        EXPECT_EQ(State().RussianText, c.russian);
    }
}

// The files are given as name and content, relative to the work folder. The search prefix is put
// before the pattern the ini is looked up with. "Quor" as the version means that none was found.
struct HostIniCase {
    const char* name;
    std::map<std::string, std::string> files;
    const char* searchPrefix;
    const char* version;
};

// Two things are needed: the search has to find a matching name, and Quor2.ini in the work folder
// has to hold the line. With 1.0 in host/MyQuor2.ini and 2.22 in the work folder's file the
// version is 2.22; with a search that finds nothing, the file here is not used at all.
TEST(HostVersion, ReadFromTheHostIni) {
    // The value is cut at a fixed place, not after the key. The sixth character of "Quor=2.19" is
    // the 2, but that of "XQuor=2.19" is the equals sign, hence "=2.19".
    const HostIniCase cases[] = {
        {"no ini at all", {}, "", "Quor"},
        {"other ini files only", {{"Other.ini", "Quor=9\r\n"}}, "", "Quor"},
        {"version line", {{"Quor2.ini", "[Main]\r\nName=x\r\nQuor=2.19\r\n"}}, "", "2.19"},
        {"first line that holds the key wins", {{"Quor2.ini", "Quor=2.20\nQuor=2.21\n"}}, "", "2.20"},
        {"text from the sixth character", {{"Quor2.ini", "XQuor=2.19\r\n"}}, "", "=2.19"},
        {"last line without line end", {{"Quor2.ini", "a=b\r\nQuor=2.14R"}}, "", "2.14R"},
        {"no version line", {{"Quor2.ini", "[Main]\r\n"}}, "", "Quor"},
        {"name found in the search folder, file read here",
         {{"host/MyQuor2.ini", "Quor=1.0\r\n"}, {"Quor2.ini", "Quor=2.22\r\n"}},
         "host/",
         "2.22"},
        {"name found but no file here", {{"host/Quor2.ini", "Quor=1.0\r\n"}}, "host/", "Quor"},
        {"search prefix joins the pattern", {{"Quor2.ini", "Quor=2.19\r\n"}}, "nowhere/", "Quor"},
    };
    // The session's work folder is the current one (the DLL's), or one of
    // its own, where the current folder's ini is not the host's.
    for (const std::string workFolder : {"", "work"}) {
        for (const HostIniCase& c : cases) {
            SCOPED_TRACE(c.name + (" in the work folder \"" + workFolder + "\""));
            TempWorkingFolder folder;
            // A decoy: a session that read the current folder instead of its work folder would
            // report 0.1.
            if (!workFolder.empty()) WriteBytes("Quor2.ini", "Quor=0.1\r\n");
            for (const auto& [name, bytes] : c.files) {
                // Joining an empty path with a name gives the plain name, so one expression serves
                // both kinds of work folder.
                const fs::path path = fs::path(workFolder) / name;
                // Writing a file does not create its folder, so work and host have to exist first.
                if (path.has_parent_path()) fs::create_directories(path.parent_path());
                WriteBytes(path.string(), bytes);
            }
            // A new platform for each case, so no toggle or other setting is carried over.
            NativePlatform native;
            Session session(native.platform, workFolder);
            ResetInput in = MakeReset();
            in.iniSearchPrefix = c.searchPrefix;
            session.Reset(in);
            EXPECT_EQ(session.State().HostVersion, c.version);
        }
    }
}

// Each reset flips the toggle: missing becomes "1" and asks for a start, "1" becomes "0" without
// one, "0" becomes "1" and asks again. For 2.14 to 2.18 the toggle flips just the same but no
// start is asked for. The version is compared exactly, so "2.14r" does start while "2.14R" does
// not.
TEST(LiveWindowsStart, StartToggleAndHostVersions) {
    const struct {
        const char* version;
        int starts;  // start requests of the first session start
    } cases[] = {
        {"2.19", 1},  {"Quor", 1}, {"2.14r", 1}, {"2.13", 1}, {"2.14", 0},
        {"2.14R", 0}, {"2.15", 0}, {"2.16", 0},  {"2.17", 0}, {"2.18", 0},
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
        // The requests add up over the session: two for a version that starts, still none for the
        // others.
        EXPECT_EQ(native.windows.startRequests, 2 * c.starts);
        EXPECT_EQ(native.settings.values["Start"], "1");
    }
}

// An open setup window stops the start before the toggle is touched: the key is not even created.
TEST_F(SessionTest, RunningSetupWindowKeepsTheToggle) {
    windows.setupWindow = true;
    StartContest();
    EXPECT_EQ(windows.startRequests, 0);
    EXPECT_EQ(native.settings.values.count("Start"), 0u);
}

TEST_F(SessionTest, StartToggleReadLikeAtoi) {
    // As with atoi, leading blanks are skipped and reading stops at the x, giving 7. Anything but
    // zero counts as set, so this start clears the toggle.
    native.settings.values["Start"] = " 7x";
    StartContest();
    EXPECT_EQ(windows.startRequests, 0);
    EXPECT_EQ(native.settings.values["Start"], "0");
}

TEST_F(SessionTest, ExportRequestRunsTheHeaderDialog) {
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        std::vector<std::string> callsigns;
        // The header reaches the dialog with the station's call already filled in; the return
        // value stands for OK or Cancel.
        native.ui.onHeaderDialog = [&](CabrilloHeader& header) {
            callsigns.push_back(header.m_callsign);
            return confirm;
        };
        // Both passes have to begin without a toggle, or the second would find the one the first
        // left.
        native.settings.values.clear();
        ResetInput in = MakeReset();
        in.exportRequested = 1;
        EXPECT_EQ(session.Reset(in), 1);
        EXPECT_EQ(callsigns, std::vector<std::string>{"OK1XYZ"});
        // Cancelling withdraws the export request but not the start: the reset still returns 1 and
        // the journal is begun.
        EXPECT_EQ(State().ExportRequested, confirm ? 1 : 0);
        // An export session sets the toggle just before its test, so the
        // windows never start from it.
        EXPECT_EQ(windows.startRequests, 0);
        EXPECT_EQ(native.settings.values["Start"], "0");
        EXPECT_EQ(Journal(), kHeaderLine);
    }
    // A start without an export request must not open the dialog, so a call to it throws. The
    // return type is spelled out because a body that only throws would be deduced as void.
    native.ui.onHeaderDialog = [](CabrilloHeader&) -> bool { throw std::logic_error("no dialog expected"); };
    session.Reset(MakeReset());
    EXPECT_EQ(State().ExportRequested, 0);
}

// A session given a work folder keeps every file there, on disk or in
// memory: the current folder (another session's, or the user's) is left
// alone, and the "Output" box names the file as the header names it.
TEST(WorkFolder, EveryFileOfTheSessionIsInIt) {
    const std::string journal = "BadQSO_DoverARUZOZE_04_02_2024.txt";
    for (const bool inMemory : {false, true}) {
        SCOPED_TRACE(inMemory ? "in memory" : "on disk");
        TempWorkingFolder current;
        MemoryFileSystem memory;
        // The two kinds of platform differ in what they are built over; everything after this runs
        // the same for both.
        const auto platform = inMemory ? std::make_unique<NativePlatform>(memory) : std::make_unique<NativePlatform>();
        NativePlatform& native = *platform;
        if (inMemory)
            memory.files["work/Quor2.ini"] = "Quor=2.18\r\n";
        else {
            // On disk the folder has to be there before the ini can be written into it; in memory
            // the path is just part of the key.
            fs::create_directory("work");
            WriteBytes("work/Quor2.ini", "Quor=2.18\r\n");
        }
        std::vector<std::string> messages;
        native.ui.onHeaderDialog = [](CabrilloHeader&) { return true; };
        native.ui.onMessage = [&](const std::string& caption, const std::string& text) {
            messages.push_back(caption + "|" + text);
        };
        Session session(native.platform, "work");
        ResetInput in = MakeReset();
        in.exportRequested = 1;
        session.Reset(in);
        // One QSO with a mark gives the journal a line to check, next to a clean one for the
        // exported log.
        QsoInput wrongBand = MakeQso();
        wrongBand.band = "30m";
        session.AddQso(MakeQso());
        session.AddQso(wrongBand);
        session.GetResult(nullptr);

        EXPECT_EQ(session.State().HostVersion, "2.18");
        EXPECT_EQ(messages, std::vector<std::string>{"Output|File produced: OK1XYZ.cbr"});
        // Both passes end up in the same form, "work/" and the name mapped to the content, so one
        // set of checks serves disk and memory.
        std::map<std::string, std::string> files = memory.files;
        if (!inMemory) {
            std::vector<std::string> here;
            for (const auto& entry : fs::directory_iterator(".")) here.push_back(entry.path().filename().string());
            // Nothing but the work folder itself may appear in the current folder.
            EXPECT_EQ(here, std::vector<std::string>{"work"});
            for (const auto& entry : fs::directory_iterator("work")) {
                files["work/" + entry.path().filename().string()] = ReadBytes(entry.path().string());
            }
        }
        // The ini, the journal and the exported log. In memory the count also covers anything
        // written outside the work folder.
        EXPECT_EQ(files.size(), 3u);
        EXPECT_EQ(files["work/" + journal],
                  kHeaderLine + std::string("QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123"
                                            "   WRONG BAND !!!\r\n"));
        // The exported line gives the frequency in kHz and SSB as PH, Cabrillo's name for phone.
        // The line break in front makes sure the match is at the start of a line.
        EXPECT_NE(files["work/OK1XYZ.cbr"].find("\r\nQSO: 14250 PH 2024-02-03 1015 OK1XYZ"), std::string::npos);
    }
}

}  // namespace
