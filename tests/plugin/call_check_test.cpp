#include <gtest/gtest.h>

#include <cstring>

#include "tests/plugin/session_fixture.h"

namespace {

class CallCheckTest : public SessionTest {
protected:
    void SetUp() override {
        StartContest();
        Log("OK1AA", "OK", "20m", "APA");
        Log("DL1AB", "DL", "40m", "001");
        Log("OK1AA", "OK", "80m", "BAA");
        Log("SP1LONG", "SP", "10m", "123456789012");
        Log("DL1AB", "DL", "20M", "002");
        // Rejected QSOs work nothing: a bad district on 20m, a wrong mode on
        // 15m.
        Log("OM3XX", "OM", "20m", "ROS");
        Log("G4BAD", "G", "15m", "007", "CW");
    }
    void Log(const char* call, const char* prefix, const char* band, const char* exchange,
             const char* mode = "SSB") {
        QsoInput q = MakeQso();
        q.call = call;
        q.prefix = prefix;
        q.band = band;
        q.exchRcvd = exchange;
        q.mode = mode;
        session.AddQso(q);
    }
    int Check(const char* call, const char* mode, const char* prefix, const char* band, const char* band2,
              char* buffer) {
        return session.CheckCall(CallCheckInput{call, mode, prefix, band, band2}, buffer);
    }
};

TEST_F(CallCheckTest, ResultsAndSuggestedExchange) {
    const struct {
        const char* name;
        const char *call, *mode, *prefix, *band, *band2;
        int result;
        const char* buffer;  // nullptr: left as it was
    } cases[] = {
        {"bands differ", "OK1AA", "SSB", "OK", "20m", "40m", 4, nullptr},
        {"invalid band", "OK1AA", "SSB", "OK", "30m", "30m", 4, nullptr},
        {"band with a blank", "OK1AA", "SSB", "OK", "20m ", "20m ", 4, nullptr},
        {"invalid mode", "OK1AA", "CW", "OK", "20m", "20m", 4, nullptr},
        {"no prefix", "OK1AA", "SSB", "", "40m", "40m", 1, nullptr},
        {"worked on this band", "OK1AA", "SSB", "OK", "20m", "20m", 0, nullptr},
        {"worked here, second band in other case", "OK1AA", "ssb", "OK", "20m", "20M", 0, nullptr},
        {"new prefix on a worked band, last exchange", "OK1AA", "SSB", "OK", "40m", "40m", 2, "BAA"},
        {"band not worked yet", "OK1AA", "SSB", "OK", "15m", "15M", 1, "BAA"},
        {"band texts compare exactly", "DL1AB", "SSB", "DL", "20m", "20m", 2, "002"},
        {"prefix already on the band", "OK1ZZ", "SSB", "OK", "20m", "20m", 1, ""},
        {"calls compare exactly", "ok1aa", "SSB", "OK", "20m", "20m", 1, ""},
        {"long exchange cut to nine characters", "SP1LONG", "SSB", "SP", "15m", "15m", 1, "123456789"},
        {"rejected QSO does not work the call, its exchange is offered", "OM3XX", "SSB", "OM", "20m", "20m", 2,
         "ROS"},
        {"prefix seen only in a rejected QSO is new", "OM5NEW", "SSB", "OM", "20m", "20m", 2, ""},
        {"band of only rejected QSOs has none", "PA1NEW", "SSB", "PA", "15m", "15m", 1, ""},
        {"rejected in another mode", "G4BAD", "SSB", "G", "15m", "15m", 1, "007"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        char buffer[12];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(Check(c.call, c.mode, c.prefix, c.band, c.band2, buffer), c.result);
        if (c.buffer) {
            EXPECT_STREQ(buffer, c.buffer);
            EXPECT_EQ(std::string(buffer + 10, 2), "##");  // the host's buffer is 10 bytes
        } else {
            EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '#'));
        }
        EXPECT_EQ(Check(c.call, c.mode, c.prefix, c.band, c.band2, nullptr), c.result);
    }
}

TEST_F(CallCheckTest, RemovalIsSeenAtOnce) {
    QsoInput q = MakeQso();
    q.call = "OK1AA";
    q.prefix = "OK";
    q.band = "20m";
    q.exchRcvd = "APA";
    session.RemoveQso(q);
    char buffer[10] = "";
    EXPECT_EQ(Check("OK1AA", "SSB", "OK", "20m", "20m", buffer), 1);  // nothing left on 20m
    EXPECT_STREQ(buffer, "BAA");
}

TEST_F(CallCheckTest, PostsOneRefreshPerArming) {
    char buffer[10];
    Check("OK1AA", "SSB", "OK", "20m", "20m", buffer);
    EXPECT_EQ(windows.refreshPosts, 0);  // no setup window
    EXPECT_EQ(State().RefreshArmed, 1);

    windows.setupWindow = true;
    Check("OK1AA", "SSB", "OK", "20m", "20m", buffer);
    Check("OK1AA", "CW", "OK", "20m", "20m", buffer);  // even a call that cannot be checked
    EXPECT_EQ(windows.refreshPosts, 1);
    EXPECT_EQ(State().RefreshArmed, 0);

    session.RemoveQso(MakeQso());  // re-arms and posts itself
    Check("OK1AA", "SSB", "OK", "20m", "20m", buffer);
    EXPECT_EQ(windows.refreshPosts, 3);
}

// A result computation follows every QSO the host logs: it posts a refresh
// while one may be posted, as a call check does, so the windows show the
// QSO; adding QSOs posts none (the host resends its whole log at a session
// start). A call check leaves word that the next refresh may tell the host
// it moved.
TEST_F(CallCheckTest, ResultsPostRefreshesAddsNone) {
    windows.setupWindow = true;
    Log("OK2BB", "OK", "40m", "BBE");
    EXPECT_EQ(windows.refreshPosts, 0);
    int ignored = 0;
    session.GetResult(&ignored);
    EXPECT_EQ(windows.refreshPosts, 1);
    session.GetResult(&ignored);  // the first still waits
    EXPECT_EQ(windows.refreshPosts, 1);
    EXPECT_EQ(State().RefreshAfterCallCheck, 0);
    char buffer[10];
    Check("OK1AA", "SSB", "OK", "20m", "20m", buffer);
    EXPECT_EQ(windows.refreshPosts, 1);
    EXPECT_EQ(State().RefreshAfterCallCheck, 1);
}

TEST(IsValidExchg, Table) {
    NativePlatform native;
    Session session(native.platform);
    const struct {
        const char *exchange, *prefix;
        int valid;
    } cases[] = {
        {"12345", "DL", 0}, {"123", "DL", 1},   {"1", "DL", 1},     {"0000", "", 1},     {"", "DL", 0},
        {"12a", "DL", 0},   {" 12", "DL", 0},   {"APA", "OK", 1},   {"apa", "OM", 1},    {"XYZ", "OK", 1},
        {"AP", "OK", 0},    {"APAB", "OK", 0},  {"123", "OK", 0},   {"AP1", "OM", 0},    {"APA", "ok", 0},
        {"123", "ok", 1},   {"APA", "DL", 0},   {"\xB9\xB2\xB3", "DL", 0},                {"\xC1PA", "OK", 0},
        {"AP\xE1", "OM", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.exchange) + " / " + c.prefix);
        EXPECT_EQ(session.IsValidExchg(c.exchange, c.prefix), c.valid);
    }
}

}  // namespace
