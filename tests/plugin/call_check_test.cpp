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
    void Log(const char* call, const char* prefix, const char* band, const char* exchange, const char* mode = "SSB") {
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

// The host's 10-byte buffer: the exchange goes in cut to nine characters and
// a zero, and a result that offers none leaves the buffer as it was (the
// answers themselves: tests/log/call_check_test.cpp).
TEST_F(CallCheckTest, TheBufferGetsNineCharactersOrNothing) {
    const struct {
        const char* name;
        const char *call, *band;
        int result;
        const char* buffer;  // nullptr: left as it was
    } cases[] = {
        {"worked on this band", "OK1AA", "20m", 0, nullptr},
        {"not checkable", "OK1AA", "30m", 4, nullptr},
        {"new prefix on a worked band", "OK1AA", "40m", 2, "BAA"},
        {"a new call gets an empty text", "OK1ZZ", "20m", 1, ""},
        {"long exchange cut to nine characters", "SP1LONG", "15m", 1, "123456789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        char buffer[12];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(Check(c.call, "SSB", c.call[0] == 'S' ? "SP" : "OK", c.band, c.band, buffer), c.result);
        if (c.buffer) {
            EXPECT_STREQ(buffer, c.buffer);
            EXPECT_EQ(std::string(buffer + 10, 2), "##");
        } else {
            EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '#'));
        }
        EXPECT_EQ(Check(c.call, "SSB", c.call[0] == 'S' ? "SP" : "OK", c.band, c.band, nullptr), c.result);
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

}  // namespace
