// The site's protocol: what each page answers, with which code and
// headers, for good logs, bad logs and bad requests.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "tests/robot/robot_server.h"

namespace {

const char kLog[] =
    "START-OF-LOG: 3.0\n"
    "CONTEST: OK-OM-DX\n"
    "CALLSIGN: OK1ABC\n"
    "CATEGORY-OPERATOR: SINGLE-OP\n"
    "CATEGORY-BAND: ALL\n"
    "CATEGORY-POWER: LOW\n"
    "CATEGORY-STATION: FIXED\n"
    "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 001 DL1XYZ 59 001\n"
    "QSO: 14250 PH 2024-12-14 1201 OK1ABC 59 002 OM3ABC 59 BAA\n"
    "END-OF-LOG:\n";

// The number after each field name is the length of the value that follows, so a changed value
// needs its count changed too: DL1XYZ is 6, 14.250 is 6. The record carries no category, which is
// why an upload of it needs the operator, band and power fields of the form.
const char kAdif[] =
    "<ADIF_VER:5>3.1.4 <EOH>\n"
    "<CALL:6>DL1XYZ<QSO_DATE:8>20241214<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB<STX_STRING:3>001"
    "<SRX_STRING:3>001<STATION_CALLSIGN:6>OK1ABC<EOR>\n";

// Changes the first match and leaves the rest. Replacing "3.0" in kLog therefore touches the
// START-OF-LOG line. When the text is not found the log comes back unchanged without any
// complaint, so a pattern used here must follow each edit of kLog.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The folder is declared before the server because members are destroyed in reverse order: the
// server goes first, while the folder it works in still exists.
class RobotSite : public ::testing::Test {
protected:
    // Each test calls this itself, since the command line options differ from test to test. It
    // returns void because the ASSERT macros need that, and it puts the site in a subfolder, which
    // leaves room beside it for a test's own files.
    void Start(std::vector<std::string> args = {}) {
        ASSERT_FALSE(data.path.empty());
        ASSERT_TRUE(server.Start(data.path + "/site", args)) << "okom-robot did not start";
    }
    TemporaryFolder data;
    RobotServer server;
};

TEST_F(RobotSite, UploadsAreAnsweredWithAReceiptOrTheirErrors) {
    // One upload and what its page must hold. The two members with defaults stand last so that
    // most rows can leave them out. Rows with NUL bytes give std::string an explicit length, as
    // the text would otherwise end at the first NUL: the 16 of the first such log counts both its
    // leading and its closing NUL.
    struct Case {
        const char* name;
        std::string log;
        std::vector<std::pair<std::string, std::string>> fields;
        int status;
        std::vector<std::string> shown;  // in the page, escaped as it must be
        // The pasted text row sets this to an empty name, and its log is still read as Cabrillo
        // 3.0.
        std::string fileName = "log.cbr";
        std::string email = "op@example.org";
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"Cabrillo 3.0", kLog, {}, 200, {"Receipt", "OK1ABC", "SINGLE-OP ALL LOW", "<th scope=\"row\">QSOs</th><td>2<"}},
        {"pasted text", kLog, {}, 200, {"Receipt", "Cabrillo 3.0"}, ""},
        {"Cabrillo 2.0 CATEGORY line",
         Replaced(Replaced(Replaced(kLog, "3.0", "2.0"), "CATEGORY-OPERATOR: SINGLE-OP\n", "CATEGORY: SINGLE-OP 20M QRP\n"),
                  "CATEGORY-BAND: ALL\nCATEGORY-POWER: LOW\n", ""),
         {}, 200, {"Cabrillo 2.0", "SINGLE-OP 20M QRP"}},
        {"ADIF with its category chosen", kAdif, {{"operator", "MULTI-OP"}, {"band", "20M"}, {"power", "HIGH"}}, 200,
         {"ADIF", "MULTI-OP 20M HIGH"}, "log.adi"},
        {"ADIF without a category", kAdif, {}, 422,
         {"CATEGORY-OPERATOR is missing", "CATEGORY-BAND is missing", "CATEGORY-POWER is missing"}, "log.adi"},
        {"a power Cabrillo does not know", Replaced(kLog, "POWER: LOW", "POWER: KILOWATT"), {}, 422,
         {"CATEGORY-POWER &quot;KILOWATT&quot; is not a Cabrillo value (one of HIGH, LOW, QRP)"}},
        {"a station Cabrillo does not know", Replaced(kLog, "STATION: FIXED", "STATION: CAR"), {}, 422,
         {"CATEGORY-STATION &quot;CAR&quot;"}},
        {"a category field Cabrillo does not have", Replaced(kLog, "CATEGORY-STATION", "CATEGORY-COLOUR"), {}, 422,
         {"CATEGORY-COLOUR is no Cabrillo category field"}},
        {"no CALLSIGN", Replaced(kLog, "CALLSIGN: OK1ABC\n", ""), {}, 422, {"CALLSIGN: is missing"}},
        {"an own call in no country", Replaced(kLog, "CALLSIGN: OK1ABC", "CALLSIGN: ZZ1ZZ"), {}, 422,
         {"the own call ZZ1ZZ is in no country"}},
        {"no call sign at all", Replaced(kLog, "CALLSIGN: OK1ABC", "CALLSIGN: HELLO WORLD"), {}, 422,
         {"the own call &quot;HELLO WORLD&quot; is no call sign"}},
        {"a Cabrillo version not read", Replaced(kLog, "START-OF-LOG: 3.0", "START-OF-LOG: 1.0"), {}, 422,
         {"START-OF-LOG: &quot;1.0&quot; is no Cabrillo version"}},
        {"no QSO", Replaced(Replaced(kLog, "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 001 DL1XYZ 59 001\n", ""),
                            "QSO: 14250 PH 2024-12-14 1201 OK1ABC 59 002 OM3ABC 59 BAA\n", ""),
         {}, 422, {"holds no QSO"}},
        {"an unreadable line, by its number",
         Replaced(kLog, "END-OF-LOG:", "QSO: 14250 PH 2024-12-14 2500 OK1ABC 59 003 OM3XYZ 59 BAB\nEND-OF-LOG:"), {},
         200, {"Receipt", "line 10: "}},
        {"a QSO outside the period",
         Replaced(kLog, "2024-12-14 1201", "2024-12-16 1201"), {}, 200,
         {"line 9: the QSO at 2024-12-16 12:01 is outside the contest period: not scored",
          "<th scope=\"row\">QSOs</th><td>1<"}},
        {"no END-OF-LOG", Replaced(kLog, "END-OF-LOG:\n", ""), {}, 200, {"may be cut short"}},
        {"no e-mail address", kLog, {}, 400, {"e-mail address"}, "log.cbr", ""},
        {"a second header line in the address", kLog, {}, 400, {"e-mail address"}, "log.cbr",
         "op@example.org\r\nBcc: all@example.org"},
        {"no log", "", {}, 400, {"Choose a log file or paste the log"}},
        {"any bytes as the log", std::string("\0\xff\xfe<x>\r\n\x85QSO: \x80\0", 16), {{"operator", std::string("\0\r\n", 3)}},
         422, {"START-OF-LOG: is missing", "line 1: not a Cabrillo line"}},
        {"any bytes in every field", std::string("START-OF-LOG: 3.0\nCALLSIGN: \0\xff", 30),
         {{"operator", "\xff\xfe"}, {"band", std::string("\0", 1)}, {"power", "\r\nX: y"}}, 400, {"e-mail address"},
         "\xff\0/../../etc/passwd", std::string("a@b.org\0\r\nBcc: c@d.org", 23)},
        {"a script in a field", Replaced(kLog, "POWER: LOW", "POWER: <script>alert(1)</script>"), {}, 422,
         {"&lt;SCRIPT&gt;ALERT(1)&lt;/SCRIPT&gt;"}},
    };
    // clang-format on
    Start({"--start", "2024-12-14 12:00", "--end", "2024-12-15 12:00"});
    httplib::Client client = server.Client();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fields go along as given, control bytes included, so the site has to cope with the
        // same bytes a hostile or broken form could send.
        auto res = Upload(client, c.log, c.email, c.fields, c.fileName);
        ASSERT_TRUE(res) << httplib::to_string(res.error());
        // 200 covers logs with remarks on single lines, 422 a log whose header or content is
        // refused, and 400 a form that lacks a usable address or a log. The form is judged first:
        // the row with odd bytes in each field also has a bad log, yet expects 400.
        EXPECT_EQ(c.status, res->status);
        for (const std::string& s : c.shown) EXPECT_NE(std::string::npos, res->body.find(s)) << s << "\n" << res->body;
        // Checked for all rows, not just the one that sends a script. That row's value is shown in
        // upper case and escaped, as its expected text says.
        EXPECT_EQ(std::string::npos, res->body.find("<script>"));
    }
}

// The entrant sees the score okom-score gives the same log: the checker
// starts from it.
TEST_F(RobotSite, TheClaimedScoreIsOkomScores) {
    const std::string cty = "/usr/share/hamradio-files/cty.dat";
    // The country file belongs to the system, not to the test data, so a machine without it skips
    // the comparison instead of failing it.
    if (!std::filesystem::exists(cty)) GTEST_SKIP() << "no " << cty;
    Start({"--cty", cty});
    httplib::Client client = server.Client();
    std::string log, error;
    ASSERT_TRUE(ReadWholeFile(std::string(SAMPLES_DIR) + "/ok-station.cbr", log, error)) << error;
    auto res = Upload(client, log);
    ASSERT_TRUE(res);
    ASSERT_EQ(200, res->status) << res->body;

    std::string page = data.path + "/page.txt";
    // The command goes through the shell for the redirections. The page lands in the test's own
    // folder, the messages are dropped, and a status other than 0 ends the test before an empty
    // page is searched.
    ASSERT_EQ(0,
              std::system(
                  (std::string(OKOM_SCORE) + " " + SAMPLES_DIR + "/ok-station.cbr >" + page + " 2>/dev/null").c_str()));
    std::string text;
    ASSERT_TRUE(ReadWholeFile(page, text, error));
    // The score is what follows the last "= " on the page. For a line "Score: 41*(5+2) = 287" the
    // search stops at the equals sign, 2 skips it and the blank, and the line end bounds the
    // number, which leaves "287".
    size_t equals = text.rfind("= ");
    ASSERT_NE(std::string::npos, equals);
    std::string score = text.substr(equals + 2, text.find_first_of("\r\n", equals) - equals - 2);
    // The "<" after the number makes the match exact: a claimed score of 2870 does not pass for
    // 287.
    EXPECT_NE(std::string::npos, res->body.find("Claimed score</th><td>" + score + "<")) << score;
}

// Four uploads are sent and three are listed. The order of sending matters, as both the standing
// of a log and its place in the list depend on which came later.
TEST_F(RobotSite, TheLatestAcceptedLogOfACallCountsAndEarlierOnesAreListedReplaced) {
    Start();
    httplib::Client client = server.Client();
    ASSERT_EQ(200, Upload(client, kLog)->status);
    // The second log drops one QSO so that the two logs of the same call can be told apart below:
    // 2 QSOs is the earlier one, 1 the later.
    std::string second = Replaced(kLog, "QSO: 14250 PH 2024-12-14 1201 OK1ABC 59 002 OM3ABC 59 BAA\n", "");
    ASSERT_EQ(200, Upload(client, second)->status);
    ASSERT_EQ(422, Upload(client, Replaced(kLog, "POWER: LOW", "POWER: NONE"))->status);  // rejected: not listed
    // Another call's log, sent last, must not change which OK1ABC log counts.
    ASSERT_EQ(200, Upload(client, Replaced(kLog, "CALLSIGN: OK1ABC", "CALLSIGN: DL1XYZ"))->status);

    auto api = client.Get("/api/logs");
    ASSERT_TRUE(api);
    EXPECT_EQ(200, api->status);
    EXPECT_EQ("application/json", api->get_header_value("Content-Type"));
    auto logs = nlohmann::json::parse(api->body).at("logs");
    ASSERT_EQ(3u, logs.size());
    // The list runs from newest to oldest: DL1XYZ, then the second OK1ABC log, then the first.
    EXPECT_EQ("DL1XYZ", logs[0]["call"]);
    EXPECT_EQ("counts", logs[0]["status"]);
    EXPECT_EQ("OK1ABC", logs[1]["call"]);
    EXPECT_EQ(1, logs[1]["qsos"]);
    EXPECT_EQ("counts", logs[1]["status"]);
    EXPECT_EQ(2, logs[2]["qsos"]);
    EXPECT_EQ("replaced", logs[2]["status"]);

    // The search text is in lower case and must still find OK1ABC, while DL1XYZ drops out.
    auto page = client.Get("/logs?q=ok1&sort=qsos");
    ASSERT_TRUE(page);
    EXPECT_EQ(std::string::npos, page->body.find("DL1XYZ"));
    // Sorting by QSOs puts the replaced log with 2 before the counting one with 1. That is the
    // reverse of the order by time, so this fails if the sort parameter is ignored.
    size_t replaced =
        page->body.find("<tr class=\"replaced\"><td>OK1ABC</td><td>SINGLE-OP ALL LOW</td><td class=\"n\">2<");
    size_t counts = page->body.find("<tr><td>OK1ABC</td><td>SINGLE-OP ALL LOW</td><td class=\"n\">1<");
    ASSERT_NE(std::string::npos, replaced) << page->body;
    ASSERT_NE(std::string::npos, counts);
    EXPECT_LT(replaced, counts) << "sorted by QSOs, most first";
    // Two rows are shown but one log counts, because the replaced one is left out of the number.
    // The search text comes back in upper case.
    EXPECT_NE(std::string::npos, page->body.find("1 logs count among the calls holding OK1"));
}

TEST_F(RobotSite, ALogAfterTheDeadlineIsLate) {
    // A deadline this far back has passed whenever the test runs, so the result does not hang on
    // the clock. Being late does not refuse a log: it is answered with 200 and marked on the
    // receipt and in the list.
    Start({"--deadline", "2000-01-01 00:00"});
    httplib::Client client = server.Client();
    auto res = Upload(client, kLog);
    ASSERT_TRUE(res);
    EXPECT_EQ(200, res->status);
    EXPECT_NE(std::string::npos, res->body.find("<strong class=\"late\">late</strong>"));
    EXPECT_EQ(true, nlohmann::json::parse(client.Get("/api/logs")->body)["logs"][0]["late"]);
}

TEST_F(RobotSite, EveryAnswerForbidsOutsideLoadsInlineCodeAndSniffing) {
    Start();
    httplib::Client client = server.Client();
    // The answers are gathered first and judged in one loop, so that pages, data, the style sheet,
    // errors and refused forms all meet the same rules.
    std::vector<std::pair<std::string, httplib::Result>> answers;
    // The order matters: the unknown page is the fifth path, and its status is looked up below as
    // answers[4]. The encoded query asks the list page to echo a script tag.
    for (const char* path : {"/", "/logs?q=%3Cscript%3E", "/api/logs", "/site.css", "/no-such-page"}) {
        answers.emplace_back(path, client.Get(path));
    }
    // The refused value is repeated in the error text, which makes this the answer where a raw <b>
    // would show up.
    answers.emplace_back("rejected upload", Upload(client, Replaced(kLog, "POWER: LOW", "POWER: <b>")));
    answers.emplace_back("empty form", client.Post("/upload", "", "application/x-www-form-urlencoded"));
    for (auto& [name, res] : answers) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(res);
        std::string csp = res->get_header_value("Content-Security-Policy");
        EXPECT_NE(std::string::npos, csp.find("default-src 'none'"));
        // With this keyword in the policy a browser would run inline scripts again, and
        // default-src 'none' would no longer keep them out.
        EXPECT_EQ(std::string::npos, csp.find("unsafe-inline"));
        EXPECT_EQ("nosniff", res->get_header_value("X-Content-Type-Options"));
        EXPECT_EQ(std::string::npos, res->body.find("<script>"));
        EXPECT_EQ(std::string::npos, res->body.find("<b>"));
    }
    EXPECT_EQ(404, answers[4].second->status);
}

// The browser page is linked from the form and served, with its scoring
// core's WebAssembly allowed, only where it is given.
TEST_F(RobotSite, TheBrowserPageIsServedOnlyWhenGiven) {
    // The web folder lies beside the site folder, not in it, and is handed over by its path.
    const std::string web = data.path + "/web";
    std::filesystem::create_directories(web);
    std::string error;
    ASSERT_TRUE(
        WriteWholeFile(web + "/index.html", "<!DOCTYPE html><title>page</title><script src=\"a.js\"></script>", error));
    ASSERT_TRUE(WriteWholeFile(web + "/a.js", "1;", error));
    {
        // A second server with its own site folder and no --web option shows the other half of the
        // rule: no link on the form and 404 for the page. The block ends its life before the
        // fixture's server starts.
        RobotServer without;
        ASSERT_TRUE(without.Start(data.path + "/plain"));
        httplib::Client client = without.Client();
        EXPECT_EQ(std::string::npos, client.Get("/")->body.find("/check/"));
        EXPECT_EQ(404, client.Get("/check/")->status);
    }
    Start({"--web", web});
    httplib::Client client = server.Client();
    EXPECT_NE(std::string::npos, client.Get("/")->body.find("<a href=\"/check/\" id=\"browser-check\">"));
    auto page = client.Get("/check/");
    ASSERT_EQ(200, page->status);
    EXPECT_NE(std::string::npos, page->body.find("<title>page</title>"));
    std::string csp = page->get_header_value("Content-Security-Policy");
    // 'wasm-unsafe-eval' lets a browser compile WebAssembly but keeps eval of script text
    // forbidden.
    EXPECT_NE(std::string::npos, csp.find("script-src 'self' 'wasm-unsafe-eval';"));
    // The opening quote is part of the search, so 'wasm-unsafe-eval' does not match here: in it
    // the quote stands before wasm.
    EXPECT_EQ(std::string::npos, csp.find("'unsafe-eval'"));
    auto script = client.Get("/check/a.js");
    // Since the answers carry nosniff, a browser runs a script only when its type says that it is
    // one.
    EXPECT_EQ("text/javascript; charset=utf-8", script->get_header_value("Content-Type"));
    EXPECT_EQ(404, client.Get("/check/../robot.db")->status);
}

// Sends the head of a request and reads the answer (its head and as much
// body as it announces) without sending more.
std::string AnswerToHead(int port, const std::string& head) {
    // A plain socket is used because the tests must stop after the head, and an HTTP client would
    // go on to send the body it announced.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        send(s, head.data(), head.size(), 0) == static_cast<ssize_t>(head.size())) {
        // Each recv waits at most ten seconds. A server that keeps waiting for the body thus ends
        // the loop with what has arrived, often an empty string, and the test fails instead of
        // hanging.
        timeval wait{10, 0};
        setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char buffer[4096];
        ssize_t n;
        while ((n = recv(s, buffer, sizeof buffer, 0)) > 0) {
            answer.append(buffer, static_cast<size_t>(n));
            // The answer is complete once the head, its blank line and the announced body are in.
            // With the head ending at 100 and a length of 50, that is 100 + 4 + 50 = 154 bytes.
            // The 16 skips "Content-Length: ". An answer without a length is read until the server
            // closes or the wait runs out.
            size_t end = answer.find("\r\n\r\n"), length = answer.find("Content-Length: ");
            if (end != std::string::npos && length != std::string::npos &&
                answer.size() >= end + 4 + std::stoul(answer.substr(length + 16))) {
                break;
            }
        }
    }
    close(s);
    return answer;
}

TEST_F(RobotSite, ABodyOverTheLimitIsRefusedFromItsLengthBeforeItIsSent) {
    Start();
    // A sender that asks for permission first must get the refusal at once. An interim 100 answer
    // would stand at the front of the text and fail the check for 413.
    for (const char* expect : {"", "Expect: 100-continue\r\n"}) {
        SCOPED_TRACE(expect);
        std::string answer = AnswerToHead(server.port, std::string("POST /upload HTTP/1.1\r\nHost: x\r\n") + expect +
                                                           "Content-Type: multipart/form-data; boundary=b\r\n"
                                                           "Content-Length: 6000000\r\n\r\n");
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the answer begins with the status line.
        EXPECT_EQ(0u, answer.rfind("HTTP/1.1 413 ", 0)) << answer;
        EXPECT_NE(std::string::npos, answer.find("larger than 5 MB"));
    }
    // A chunked body announces no length, so there is nothing to hold against the limit
    // beforehand, and the site answers 411, length required.
    std::string chunked =
        AnswerToHead(server.port, "POST /upload HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n");
    EXPECT_EQ(0u, chunked.rfind("HTTP/1.1 411 ", 0)) << chunked;

    httplib::Client client = server.Client();
    // Here the body is really sent: 5u << 20 is 5242880 spaces on top of the log, so the form is
    // over the limit by the log and the form's own parts. The client must still get to read the
    // 413.
    auto big = Upload(client, std::string(kLog) + std::string(5u << 20, ' '));
    ASSERT_TRUE(big);
    EXPECT_EQ(413, big->status);
}

TEST_F(RobotSite, UploadsPastTheRateLimitAreRefusedPerAddress) {
    // The test's requests come from the loopback address, which is named as the proxy here, so the
    // forwarded header is believed.
    Start({"--rate-limit", "2", "--trusted-proxy", "127.0.0.1"});
    httplib::Client client = server.Client();
    auto from = [&](const std::string& address) {
        // The address that differs is the last in the list, the one a proxy appends. The first is
        // the same in all four requests: if the site counted by that one, the final upload would
        // be the fourth from it and get 429.
        client.set_default_headers({{"X-Forwarded-For", "203.0.113.9, " + address}});
        return Upload(client, kLog)->status;
    };
    EXPECT_EQ(200, from("198.51.100.1"));
    EXPECT_EQ(200, from("198.51.100.1"));
    EXPECT_EQ(429, from("198.51.100.1"));
    EXPECT_EQ(200, from("198.51.100.2"));
}

TEST_F(RobotSite, TheForwardedAddressOfAnUntrustedSenderIsNotBelieved) {
    // The proxy named here is not the loopback address the requests come from. The header is
    // ignored and both uploads count for the same sender, so the second is over the limit of one
    // although it claims another address.
    Start({"--rate-limit", "1", "--trusted-proxy", "192.0.2.1"});
    httplib::Client client = server.Client();
    client.set_default_headers({{"X-Forwarded-For", "198.51.100.1"}});
    EXPECT_EQ(200, Upload(client, kLog)->status);
    client.set_default_headers({{"X-Forwarded-For", "198.51.100.2"}});
    auto refused = Upload(client, kLog);
    EXPECT_EQ(429, refused->status);
    EXPECT_EQ("60", refused->get_header_value("Retry-After"));
}

// Senders arriving at once while the site is busy are queued by the kernel,
// not dropped: with the server stopped, every connection of a crowd still
// completes its handshake (with the library's queue of five, a handful
// did, and the rest waited a second or got no answer).
TEST_F(RobotSite, ACrowdOfSendersIsQueuedNotDropped) {
    Start();
    constexpr int kCrowd = 64;
    // The server has to be listening before it is stopped. From here on it cannot accept, so a
    // handshake that completes was completed by the kernel and waits in the listen queue.
    kill(server.pid, SIGSTOP);
    std::vector<int> sockets;
    for (int i = 0; i < kCrowd; ++i) {
        // A non-blocking connect returns at once with the handshake under way, so the whole crowd
        // is there together and one that gets no place cannot hold up the loop.
        const int s = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_GE(s, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(server.port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to);
        sockets.push_back(s);
    }
    int connected = 0;
    for (int s : sockets) {
        pollfd wait{s, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        // A socket also turns writable when its connect has failed, so SO_ERROR must be read as
        // well: 0 means that the handshake went through.
        if (poll(&wait, 1, 500) == 1 && getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
            ++connected;
    }
    // The server is woken before the result is judged, since a stopped process would not act on a
    // request to end when the fixture is torn down.
    kill(server.pid, SIGCONT);
    for (int s : sockets) close(s);
    EXPECT_EQ(kCrowd, connected);
}

}  // namespace
