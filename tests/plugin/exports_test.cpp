// The exported functions called the way the host calls them, over the
// native module's session (one per process, started afresh by every test).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "plugin/exports.h"
#include "plugin/module_session.h"
#include "plugin/native/module_native.h"
#include "tests/plugin/temp_working_folder.h"

namespace {

// Positions the plug-in never reads get a pointer that must not be followed.
const Text kUnread = reinterpret_cast<Text>(uintptr_t{1});
// Stands in the date positions the tests expect to go unused. Address 1 is not null, so a null
// check would not skip it, and following it would most likely crash the run instead of passing
// unnoticed.
COleDateTime* const kUnreadDate = reinterpret_cast<COleDateTime*>(uintptr_t{1});
// The date in the name is the contest's last day as day, month and year: the fixture's end,
// 2024-02-04, gives 04_02_2024. Change that end and this name must change with it.
constexpr char kJournal[] = "BadQSO_DoverARUZOZE_04_02_2024.txt";

// The defaults form a QSO that is accepted, so a test sets only what it wants to differ. Some
// tests fill the struct by position, so the order of the members matters. A null time means that
// no date is given.
struct HostQso {
    Text ownCall = "OK1XYZ", call = "DL1ABC";
    COleDateTime* time = nullptr;
    unsigned int freqHz = 14250000;
    Text mode = "SSB", rstSent = "59", rstRcvd = "57", exchSent = "001", exchRcvd = "123", prefix = "DL",
         continent = "EU", band = "20m";
};

int Add(const HostQso& q) {
    return AddData0(q.ownCall, q.call, q.time, kUnreadDate, kUnreadDate, kUnreadDate, 0, q.freqHz, q.mode, q.rstSent,
                    q.rstRcvd, q.exchSent, q.exchRcvd, kUnread, kUnread, kUnread, kUnread, kUnread, kUnread, kUnread,
                    kUnread, kUnread, q.prefix, 0, 0, 0, 0.0, 0.0, kUnread, q.continent, kUnread, q.band, kUnread);
}

// Fills the same positions as Add, so one HostQso given to both calls describes the same QSO and
// Remove finds what Add stored.
int Remove(const HostQso& q) {
    return RemoveData0(q.ownCall, q.call, q.time, kUnreadDate, kUnreadDate, kUnreadDate, 0, q.freqHz, q.mode, q.rstSent,
                       q.rstRcvd, q.exchSent, q.exchRcvd, kUnread, kUnread, kUnread, kUnread, kUnread, kUnread, kUnread,
                       kUnread, kUnread, q.prefix, 0, 0, 0, 0.0, 0.0, kUnread, q.continent, kUnread, q.band, kUnread);
}

struct HostReset {
    Text iniPrefix = "", ownCall = "OK1XYZ", ownPrefix = "OK", ownContinent = "EU";
    COleDateTime* start = nullptr;
    COleDateTime* end = nullptr;
};

int Reset(const HostReset& r) {
    return ResetStats0(r.iniPrefix, 0, r.ownCall, r.start, r.end, kUnread, kUnread, kUnread, kUnread, kUnread, kUnread,
                       kUnread, kUnread, kUnread, r.ownPrefix, 0, 0, 0, 0.0, 0.0, kUnread, r.ownContinent, kUnread);
}

// The default call asks for 40m, where the fixture has logged nothing, and passes no buffer for
// the exchange.
struct HostCheck {
    Text call = "DL1ABC", mode = "SSB", prefix = "DL", band = "40m", band2 = "40m";
    char* buffer = nullptr;
};

// The text position after the buffer also gets address 1, so the call must neither read nor write
// there.
int Check(const HostCheck& c) {
    return CheckCallFunc0(c.call, 0, 0, c.mode, kUnread, kUnread, kUnread, kUnread, kUnread, kUnread, kUnread, kUnread,
                          kUnread, c.prefix, 0, 0, 0, 0.0, 0.0, kUnread, kUnread, kUnread, kUnread, kUnread, c.band,
                          c.band2, c.buffer, reinterpret_cast<char*>(uintptr_t{1}));
}

// The state behind the exported functions, so a test can see what a call stored and not just what
// it returned.
SessionState& State() { return ModuleSession().State(); }

// Each test starts with two records, a counted QSO on 20m at index 0 and a rejected one on 30m at
// index 1, and with a journal of the header and one line. The session outlives the test, so the
// Reset in SetUp is what clears the QSOs of the test before.
class ExportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostReset r;
        r.start = &start;
        r.end = &end;
        ASSERT_EQ(Reset(r), 1);
        // Earlier work that no bad call afterwards may lose: a clean QSO and
        // one with a journal line.
        qsoTime = COleDateTime::FromParts(2024, 2, 3, 10, 15, 0);
        HostQso good;
        good.time = &qsoTime;
        ASSERT_EQ(Add(good), 1);
        // A copy with only the band changed: 30m is no contest band, so this QSO is the one that
        // brings a journal line.
        HostQso bad = good;
        bad.band = "30m";
        ASSERT_EQ(Add(bad), 1);
        journalBefore = ReadBytes(kJournal);
        ASSERT_EQ(journalBefore,
                  "OK OM SSB DX Contest UBN file \r\n"
                  "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123   WRONG BAND !!!\r\n");
    }

    // The journal may have grown since SetUp, so only its beginning must equal the earlier text.
    // The size is asserted first because the lines after it index records 0 and 1.
    void ExpectEarlierWorkKept() {
        ASSERT_GE(State().QsoLog.size(), 2u);
        EXPECT_EQ(State().QsoLog[0].m_band, "20m");
        EXPECT_EQ(State().QsoLog[1].m_band, "30m");
        EXPECT_EQ(ReadBytes(kJournal).compare(0, journalBefore.size(), journalBefore), 0);
    }

    TempWorkingFolder folder;
    COleDateTime start = COleDateTime::FromParts(2024, 2, 3, 12, 0, 0);
    COleDateTime end = COleDateTime::FromParts(2024, 2, 4, 11, 59, 59);
    // A member and not a local of SetUp, because HostQso holds just a pointer to it and test
    // bodies use it too.
    COleDateTime qsoTime;
    std::string journalBefore;
};

TEST(SmallExports, FixedResults) {
    EXPECT_EQ(GetNumberOfSets(), 1);  // also exported as GetExchgCount0
    for (int index : {0, 1, -1}) EXPECT_STREQ(GetSetName(index), "OK/OM SSB (C)");
    // On two char pointers EXPECT_EQ compares addresses, so both indexes must give the same
    // storage, not merely equal text.
    EXPECT_EQ(GetSetName(0), GetSetName(-1));
    // Has to be read before the setVersion calls below, after which the flag is 1.
    EXPECT_EQ(ModuleSession().State().HtmlResult, 0);
    EXPECT_EQ(setVersion(nullptr), 0ul);
    EXPECT_EQ(setVersion("2.19"), 0ul);
    EXPECT_EQ(ModuleSession().State().HtmlResult, 1);
}

TEST(SmallExports, SetupShowsItsMessage) {
    std::vector<std::string> shown;
    ModuleNativePlatform().ui.onMessage = [&](const std::string& caption, const std::string& text) {
        shown.push_back("[" + caption + "] " + text);
    };
    SetupSet0();
    // The handler holds a reference to the local vector, while the platform object lives on after
    // this test, so it is taken out before the vector goes.
    ModuleNativePlatform().ui.onMessage = nullptr;
    EXPECT_EQ(shown, std::vector<std::string>{"[] No additional setup for this contest"});
}

// Each row pairs a host position with the record field it must reach. As the other positions hold
// text, an argument stored in the wrong field would leave the checked field filled and fail the
// row.
TEST_F(ExportsTest, NullInEveryTextAddDataReads) {
    const struct {
        const char* name;
        Text HostQso::*position;
        std::string CInfo::*field;
    } cases[] = {
        {"own call", &HostQso::ownCall, &CInfo::m_ownCall},
        {"call", &HostQso::call, &CInfo::m_call},
        {"mode", &HostQso::mode, &CInfo::m_mode},
        {"report sent", &HostQso::rstSent, &CInfo::m_rstSent},
        {"report received", &HostQso::rstRcvd, &CInfo::m_rstRcvd},
        {"number sent", &HostQso::exchSent, &CInfo::m_exchSent},
        {"exchange received", &HostQso::exchRcvd, &CInfo::m_exchRcvd},
        {"prefix", &HostQso::prefix, &CInfo::m_prefix},
        {"continent", &HostQso::continent, &CInfo::m_continent},
        {"band", &HostQso::band, &CInfo::m_band},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostQso q;
        // A call of its own keeps these QSOs apart from the fixture's DL1ABC records, so the
        // removal below takes the one just added.
        q.call = "SP9NUL";
        q.*c.position = nullptr;
        // The size before the add is also the index of the new record.
        const size_t before = State().QsoLog.size();
        EXPECT_EQ(Add(q), 1);
        ASSERT_EQ(State().QsoLog.size(), before + 1);
        EXPECT_EQ(State().QsoLog[before].*c.field, "");
        EXPECT_EQ(State().QsoLog[before].m_status, COleDateTime::null);  // no date given
        EXPECT_EQ(Remove(q), 1);
        EXPECT_EQ(State().QsoLog.size(), before);
    }
    // Filled by position: both calls, the date, frequency 0, then the eight remaining texts. The
    // empty band alone is enough to make the QSO bad.
    HostQso nothing{nullptr, nullptr, nullptr, 0,       nullptr, nullptr,
                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(Add(nothing), 1);
    EXPECT_EQ(State().QsoLog.Records().back().m_bad, 1);
    EXPECT_EQ(Remove(nothing), 1);
    ExpectEarlierWorkKept();
}

// A null is read as an empty text. An empty mode or band cannot be checked and gives 4, while an
// empty call or prefix still gives 1, as nothing is worked on 40m. A null buffer does not change
// the answer.
TEST_F(ExportsTest, NullInEveryTextTheChecksRead) {
    char buffer[10] = "#########";
    const struct {
        const char* name;
        HostCheck check;
        int result;
    } cases[] = {
        {"call", {nullptr, "SSB", "DL", "40m", "40m", buffer}, 1},
        {"mode", {"DL1ABC", nullptr, "DL", "40m", "40m", buffer}, 4},
        {"prefix", {"DL1ABC", "SSB", nullptr, "40m", "40m", buffer}, 1},
        {"band", {"DL1ABC", "SSB", "DL", nullptr, "40m", buffer}, 4},
        {"second band", {"DL1ABC", "SSB", "DL", "40m", nullptr, buffer}, 4},
        {"buffer", {"DL1ABC", "SSB", "DL", "40m", "40m", nullptr}, 1},
        {"everything", {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Check(c.check), c.result);
    }
    EXPECT_EQ(StatsIsValidExchg0(nullptr, kUnread, "DL", kUnread, 0, 0, 0), 0);
    // With no prefix a district code is refused and the number below passes, so a null prefix is
    // not taken for OK or OM.
    EXPECT_EQ(StatsIsValidExchg0("APA", kUnread, nullptr, kUnread, 0, 0, 0), 0);
    EXPECT_EQ(StatsIsValidExchg0("12", kUnread, nullptr, kUnread, 0, 0, 0), 1);
    ExpectEarlierWorkKept();
}

TEST_F(ExportsTest, NullInEveryTextResetReads) {
    EXPECT_EQ(Reset(HostReset{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}), 1);
    EXPECT_EQ(State().OwnCall, "");
    EXPECT_EQ(State().OwnPrefix, "");
    EXPECT_EQ(State().EndDate, "");
    EXPECT_EQ(State().HostVersion, "Quor");
    // The end date is part of the journal's name, so without one nothing stands between the last
    // underscore and the extension. The header is written all the same.
    EXPECT_EQ(ReadBytes("BadQSO_DoverARUZOZE_.txt"), "OK OM SSB DX Contest UBN file \r\n");
}

TEST_F(ExportsTest, HugeAndHighByteTexts) {
    const std::string huge(65536, 'W');
    // The 128 byte values from 128 to 255. None is zero, so c_str() passes the whole text.
    const std::string high = [] {
        std::string bytes;
        for (int b = 128; b < 256; ++b) bytes += static_cast<char>(b);
        return bytes;
    }();
    for (const std::string* text : {&huge, &high}) {
        SCOPED_TRACE(text->size());
        // Here the band and mode are the long text too, so this QSO is rejected and gets journal
        // lines.
        HostQso q{text->c_str(), text->c_str(), &qsoTime,      7100000,       text->c_str(), text->c_str(),
                  text->c_str(), text->c_str(), text->c_str(), text->c_str(), text->c_str(), text->c_str()};
        EXPECT_EQ(Add(q), 1);
        EXPECT_EQ(State().QsoLog.Records().back().m_call, *text);
        // With a valid band and mode the same QSO counts, which the call check below needs:
        // rejected QSOs offer no exchange.
        q.band = "40m";
        q.mode = "SSB";
        EXPECT_EQ(Add(q), 1);  // the call is now worked on 40m with this exchange

        char buffer[12];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(Check({text->c_str(), "SSB", text->c_str(), "80m", "80M", buffer}), 1);
        EXPECT_EQ(std::string(buffer), text->substr(0, 9));
        // Nine characters and the zero fill bytes 0 to 9, so bytes 10 and 11 must still hold the
        // filler.
        EXPECT_EQ(std::string(buffer + 10, 2), "##");
        EXPECT_EQ(Check({text->c_str(), text->c_str(), text->c_str(), text->c_str(), text->c_str(), buffer}), 4);
        EXPECT_EQ(StatsIsValidExchg0(text->c_str(), kUnread, "DL", kUnread, 0, 0, 0), 0);
        EXPECT_EQ(StatsIsValidExchg0(text->c_str(), kUnread, "OK", kUnread, 0, 0, 0), 0);
        // Takes out the 40m record only. The rejected one stays, and with it the journal line
        // looked for after the loop.
        EXPECT_EQ(Remove(q), 1);
    }
    ExpectEarlierWorkKept();
    // Journal lines are never cut.
    const std::string& h = huge;
    EXPECT_NE(ReadBytes(kJournal).find("QSO:  7100  " + h + "  2024-02-03 1015  " + h + "  " + h + "  " + h + "  " + h +
                                       "  " + h + "  " + h + "   WRONG BAND !!!\r\n"),
              std::string::npos);

    // Comes last because it starts a new session with the same end date, whose journal takes the
    // place of the file read above.
    HostReset r{huge.c_str(), huge.c_str(), high.c_str(), huge.c_str(), &start, &end};
    EXPECT_EQ(Reset(r), 1);
    EXPECT_EQ(State().OwnCall, huge);
}

TEST_F(ExportsTest, ExtremeFrequenciesAndDates) {
    // The first value is marked valid but lies far outside the date range, the second is marked
    // null. Together with the null pointer in the table these are three ways for a date to be
    // unusable.
    COleDateTime invalid(1.0e300, COleDateTime::valid), nullDate(0.0, COleDateTime::null);
    const struct {
        unsigned int hz;
        COleDateTime* time;
        int32_t khz;
    } cases[] = {{0, &invalid, 0}, {4294967295u, &nullDate, 4294967}, {999, nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hz);
        HostQso q;
        q.freqHz = c.hz;
        q.time = c.time;
        // The blank makes the band wrong, which forces a journal line that shows how the frequency
        // and date are written.
        q.band = "160 m";
        EXPECT_EQ(Add(q), 1);
        EXPECT_EQ(State().QsoLog.Records().back().m_freqKhz, c.khz);
    }
    const std::string journal = ReadBytes(kJournal);
    EXPECT_NE(journal.find("QSO:  0  SSB  Invalid DateTime  OK1XYZ"), std::string::npos);
    // A null date is written as an empty text between its two separators, hence four blanks. The
    // frequency is cut, not rounded: 4294967295 Hz gives 4294967 kHz.
    EXPECT_NE(journal.find("QSO:  4294967  SSB    OK1XYZ"), std::string::npos);
    ExpectEarlierWorkKept();
}

}  // namespace
