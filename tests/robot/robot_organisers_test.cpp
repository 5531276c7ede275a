// The organisers' part as they meet it: the login and its limits, the
// forms' CSRF tokens, every submission, the zip, the marks and check and
// publish up to the published results.
#include <gtest/gtest.h>

#include <zip.h>

#include <chrono>
#include <regex>
#include <thread>

#include <nlohmann/json.hpp>

#include "cli/check/check_run.h"
#include "readers/log_reader.h"
#include "robot/check_folder.h"
#include "tests/robot/robot_server.h"

namespace {

// Drives the organisers' pages over HTTP; each fixture test starts the server itself, with the
// options it needs. Most tests upload logs as a sender would, then log in: the client sends the
// session's cookie from then on, and the fixture keeps the token that the forms have to carry.
// CheckCopy is tried directly, without a server. The last test takes uploads through a mark and a
// publish run to the files served as results.
const char kPassword[] = "correct horse battery";

// A log of one QSO. Report and number are the same on both sides, so two logs with the calls
// swapped and the same time confirm each other.
std::string CabrilloOf(const std::string& call, const std::string& worked, const std::string& time) {
    return "START-OF-LOG: 3.0\nCALLSIGN: " + call +
           "\nCATEGORY-OPERATOR: SINGLE-OP\nCATEGORY-BAND: ALL\nCATEGORY-POWER: LOW\n"
           "QSO: 14250 PH 2024-12-14 " +
           time + " " + call + " 59 001 " + worked + " 59 001\nEND-OF-LOG:\n";
}

class Organisers : public ::testing::Test {
protected:
    // The password is stored in the data folder before the server starts on it; with password
    // false the folder is left without one.
    void Start(std::vector<std::string> args = {}, bool password = true) {
        ASSERT_FALSE(folder.path.empty());
        site = folder.path + "/site";
        if (password) {
            ASSERT_TRUE(SetPassword(site, kPassword));
        }
        ASSERT_TRUE(server.Start(site, args));
    }

    // The :: reaches the helper in robot_server.h; the plain name would find this member again.
    // Afterwards the client carries the session's cookie and csrf its token.
    void LogInAs(httplib::Client& client) {
        csrf = ::LogInAs(client, kPassword);
        ASSERT_FALSE(csrf.empty());
    }

    TemporaryFolder folder;
    std::string site, csrf;
    // Declared after the folder and so destroyed before it: the server is stopped by the time its
    // data is removed.
    RobotServer server;
};

TEST_F(Organisers, TheLoginTakesThePasswordSetAndLimitsWrongOnes) {
    Start({"--public-url", "https://logs.example.org/"});
    httplib::Client client = server.Client();
    auto login = client.Get("/organisers/login");
    // Secure is expected here because the public address is https. The tests themselves speak
    // plain HTTP, which works since LogIn copies the cookie into its request by hand.
    EXPECT_NE(std::string::npos, login->get_header_value("Set-Cookie").find("HttpOnly; SameSite=Strict; Secure"));
    for (int i = 0; i < 5; ++i) {
        // Each try fetches a new form with its token, so the 403 is for the password, as the
        // page's text confirms.
        auto wrong = LogIn(client, "guess " + std::to_string(i));
        EXPECT_EQ(403, wrong->status);
        EXPECT_NE(std::string::npos, wrong->body.find("Wrong password."));
    }
    EXPECT_EQ(429, LogIn(client, kPassword)->status) << "five wrong ones in a minute stop even the right one";

    RobotServer fresh;  // the count is the server's: a restart starts it again
    // The first server has to be gone before the second opens the same data folder.
    server.Stop();
    ASSERT_TRUE(fresh.Start(site, {"--public-url", "https://logs.example.org/"}));
    httplib::Client again = fresh.Client();
    auto right = LogIn(again, kPassword);
    EXPECT_EQ(303, right->status);
    EXPECT_EQ("/organisers", right->get_header_value("Location"));
    std::string cookie = right->get_header_value("Set-Cookie");
    EXPECT_NE(std::string::npos, cookie.find("okom_session="));
    EXPECT_NE(std::string::npos, cookie.find("; Path=/; HttpOnly; SameSite=Strict; Secure"));
}

TEST_F(Organisers, WithoutAPasswordNobodyLogsIn) {
    Start({}, false);
    httplib::Client client = server.Client();
    EXPECT_NE(std::string::npos, client.Get("/organisers/login")->body.find("No password is set"));
    // The token is in order here, so it is the empty password that is refused: it must not match a
    // password that was never set.
    EXPECT_EQ(403, LogIn(client, "")->status);
}

TEST_F(Organisers, TheirPagesNeedALoginAndTheirFormsTheSessionsToken) {
    Start();
    httplib::Client client = server.Client();
    // No receipt X exists, yet the answer is the login page and not the 404 that a logged-in
    // organiser gets.
    for (const char* path :
         {"/organisers", "/organisers/logs.zip", "/organisers/publish", "/organisers/submission?receipt=X"}) {
        SCOPED_TRACE(path);
        auto res = client.Get(path);
        EXPECT_EQ(303, res->status);
        EXPECT_EQ("/organisers/login", res->get_header_value("Location"));
    }
    EXPECT_EQ(303, client.Post("/organisers/publish", httplib::Params{{"csrf", "X"}})->status);
    // A login form from elsewhere: no token of the site's cookie.
    EXPECT_EQ(403, client.Post("/organisers/login", httplib::Params{{"password", kPassword}})->status);

    LogInAs(client);
    // First no token at all, then the right one with a character too many. The session itself is
    // valid, so only the token can be the reason for the 403. The refused logout must leave the
    // session alive for the real one below.
    for (const char* path : {"/organisers/publish", "/organisers/marks", "/organisers/logout"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(403, client.Post(path, httplib::Params{{"call", "OK1ABC"}})->status);
        EXPECT_EQ(403, client.Post(path, httplib::Params{{"csrf", csrf + "X"}, {"call", "OK1ABC"}})->status);
    }
    EXPECT_EQ(303, client.Post("/organisers/logout", httplib::Params{{"csrf", csrf}})->status);
    // The client still sends the old cookie, so the redirect shows that the server itself ended
    // the session.
    EXPECT_EQ(303, client.Get("/organisers")->status) << "logged out";
}

TEST_F(Organisers, EverySubmissionIsListedWithItsCheckAndItsCallsHistory) {
    Start();
    httplib::Client client = server.Client();
    ASSERT_EQ(200, Upload(client, CabrilloOf("OK1ABC", "DL1XYZ", "1200"), "first@example.org")->status);
    // The first 17 characters are "START-OF-LOG: 3.0"; only the version changes. A rejected log is
    // still stored and gets a receipt, which is used further down.
    auto rejected = Upload(client, CabrilloOf("OK1ABC", "DL1XYZ", "1200").replace(0, 17, "START-OF-LOG: 9.9"));
    ASSERT_EQ(422, rejected->status);
    auto latest = Upload(client, CabrilloOf("OK1ABC", "OM3ABC", "1210"), "<b>@example.org");
    ASSERT_EQ(400, latest->status) << "no plain address";
    latest = Upload(client, CabrilloOf("OK1ABC", "OM3ABC", "1210"), "second@example.org");
    ASSERT_EQ(200, latest->status);
    LogInAs(client);

    std::string page = client.Get("/organisers")->body;
    // Four uploads but three logs: the one refused with 400 for its address is not stored. Of the
    // others the first is replaced, the second rejected, and the last one counts.
    EXPECT_NE(std::string::npos, page.find("3 logs sent"));
    EXPECT_NE(std::string::npos, page.find("first@example.org"));
    EXPECT_NE(std::string::npos, page.find(">replaced<"));
    EXPECT_NE(std::string::npos, page.find(">rejected<"));
    EXPECT_NE(std::string::npos, page.find(">counts<"));

    std::string receipt = FirstMatch(rejected->body, "id=\"receipt\">([0-9A-Z]+)<");
    auto detail = client.Get("/organisers/submission?receipt=" + receipt);
    ASSERT_EQ(200, detail->status);
    // The quotes arrive as &quot; because the message repeats text from the log and is escaped for
    // HTML.
    EXPECT_NE(std::string::npos, detail->body.find("START-OF-LOG: &quot;9.9&quot; is no Cabrillo version"));
    const std::regex link("submission\\?receipt=");
    auto links = std::sregex_iterator(detail->body.begin(), detail->body.end(), link);
    EXPECT_EQ(3, std::distance(links, std::sregex_iterator())) << "the call's three logs";
    EXPECT_EQ(404, client.Get("/organisers/submission?receipt=NOSUCH")->status);
}

// File names and contents of a zip held in memory; an empty map when the bytes cannot be opened as
// one.
std::map<std::string, std::string> Unzip(const std::string& bytes) {
    std::map<std::string, std::string> files;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads from it directly, so bytes has to
    // outlive the archive. Once the archive is open it owns the source, and zip_close frees both.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) return files;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
        // st.size is the size after unpacking, so the whole entry fits in one read.
        std::string content(static_cast<size_t>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, content.data(), st.size);
        zip_fclose(f);
        files[st.name] = content;
    }
    zip_close(archive);
    return files;
}

TEST_F(Organisers, TheZipHoldsTheLogsThatCountAsSent) {
    Start();
    httplib::Client client = server.Client();
    // Two logs of one call and one of another: three uploads, but two files, as only the later log
    // of OK1ABC counts.
    const std::string first = CabrilloOf("OK1ABC", "DL1XYZ", "1200"), second = CabrilloOf("OK1ABC", "OM3ABC", "1210");
    const std::string portable = CabrilloOf("OM3ABC/P", "OK1ABC", "1210");
    for (const std::string& log : {first, second, portable}) ASSERT_EQ(200, Upload(client, log)->status);
    LogInAs(client);
    auto zip = client.Get("/organisers/logs.zip");
    ASSERT_EQ(200, zip->status);
    EXPECT_EQ("application/zip", zip->get_header_value("Content-Type"));
    auto files = Unzip(zip->body);
    ASSERT_EQ(2u, files.size());
    EXPECT_EQ(second, files["OK1ABC.cbr"]);
    // The slash in the call becomes an underscore, since in a zip name it would separate folders.
    EXPECT_EQ(portable, files["OM3ABC_P.cbr"]);
}

// The checker reads the category from the copy it is given: the one the
// site accepted, with the organisers' marks; the QSOs keep their lines.
TEST(CheckCopy, CarriesTheCategoryAndTheMarksWithoutMovingAQso) {
    const std::string cabrillo3 = CabrilloOf("OK1ABC", "DL1XYZ", "1200");
    // Version 2.0 has the whole category on one line, where 3.0 has a line for each part. The CRLF
    // line ends are there to be carried through as well.
    const std::string cabrillo2 =
        "START-OF-LOG: 2.0\r\nCALLSIGN: OK1ABC\r\nCATEGORY: SINGLE-OP 20M QRP\r\n"
        "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 001 DL1XYZ 59 001\r\nEND-OF-LOG:\r\n";
    // Nothing in this log names a category, so the copy can get it only from the submission.
    const std::string adif =
        "exported\n<EOH>\n<CALL:6>DL1XYZ<QSO_DATE:8>20241214<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB"
        "<STX_STRING:3>001<SRX_STRING:3>001<STATION_CALLSIGN:6>OK1ABC<EOR>\n";
    // The three marks are, in order, check log, disqualified and accepted late.
    struct Case {
        const char* name;
        std::string log, format, category;
        EntryMarks marks;
        bool late;
        std::string checked;  // the category okom-check ranks the copy by
    };
    // A mark or lateness changes only the first word: "SINGLE-OP 20M QRP" sent late is checked as
    // "CHECKLOG 20M QRP", band and power kept. With the third mark a late log keeps its category
    // whole.
    const Case cases[] = {
        {"Cabrillo 3.0 as sent", cabrillo3, "Cabrillo 3.0", "SINGLE-OP ALL LOW", {}, false, "SINGLE-OP ALL LOW"},
        {"Cabrillo 2.0 line", cabrillo2, "Cabrillo 2.0", "SINGLE-OP 20M QRP", {}, false, "SINGLE-OP 20M QRP"},
        {"ADIF, chosen on the form", adif, "ADIF", "MULTI-OP 20M HIGH", {}, false, "MULTI-OP 20M HIGH"},
        {"a check log",
         cabrillo3,
         "Cabrillo 3.0",
         "SINGLE-OP ALL LOW",
         {true, false, false},
         false,
         "CHECKLOG ALL LOW"},
        {"disqualified", adif, "ADIF", "SINGLE-OP ALL LOW", {false, true, false}, false, "DISQUALIFIED ALL LOW"},
        {"late", cabrillo2, "Cabrillo 2.0", "SINGLE-OP 20M QRP", {}, true, "CHECKLOG 20M QRP"},
        {"late, accepted late",
         cabrillo3,
         "Cabrillo 3.0",
         "SINGLE-OP ALL LOW",
         {false, false, true},
         true,
         "SINGLE-OP ALL LOW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Submission s;
        s.call = "OK1ABC";
        s.format = c.format;
        s.category = c.category;
        s.late = c.late;
        // Both texts go through the same reader, so any difference found below comes from the
        // copying.
        LogFile original = ReadLog(c.log), copy = ReadLog(CheckCopy(c.log, s, c.marks));
        EXPECT_EQ(c.checked, CategoryOf(copy));
        ASSERT_EQ(original.qsos.size(), copy.qsos.size());
        ASSERT_EQ(1u, copy.qsos.size());
        // The same line number means that nothing was inserted above the QSO, so a line named for
        // the copy is also the line in the log as sent.
        EXPECT_EQ(original.qsos[0].line, copy.qsos[0].line);
        EXPECT_EQ(original.qsos[0].call, copy.qsos[0].call);
        EXPECT_TRUE(copy.problems.empty());
    }
}

TEST_F(Organisers, CheckAndPublishRunsTheCrossCheckAndServesItsResults) {
    Start();
    httplib::Client client = server.Client();
    EXPECT_EQ(404, client.Get("/results/results.html")->status) << "nothing published yet";
    // The first two logs confirm each other at 1200. The third claims a QSO at 1300 that the log
    // of OK1ABC does not have.
    ASSERT_EQ(200, Upload(client, CabrilloOf("OK1ABC", "OM3ABC", "1200"))->status);
    ASSERT_EQ(200, Upload(client, CabrilloOf("OM3ABC", "OK1ABC", "1200"))->status);
    ASSERT_EQ(200, Upload(client, CabrilloOf("DL1XYZ", "OK1ABC", "1300"))->status);
    LogInAs(client);
    auto marked =
        client.Post("/organisers/marks", httplib::Params{{"csrf", csrf}, {"call", "DL1XYZ"}, {"checklog", "1"}});
    // The client does not follow redirects by itself, so the page named in Location is fetched to
    // see the box ticked.
    ASSERT_EQ(303, marked->status);
    EXPECT_NE(std::string::npos,
              client.Get(marked->get_header_value("Location"))->body.find("value=\"1\" checked> check log"));

    auto started = client.Post("/organisers/publish", httplib::Params{{"csrf", csrf}});
    ASSERT_EQ(303, started->status);
    std::string progress;
    // The POST only starts the run. While it lasts the page asks to be refreshed, and the loop
    // ends when that is gone, or after about a minute; then the check below fails and prints the
    // last page.
    for (int i = 0; i < 600; ++i) {
        progress = client.Get("/organisers/publish")->body;
        if (progress.find("http-equiv=\"refresh\"") == std::string::npos) break;
        EXPECT_NE(std::string::npos, progress.find("<progress id=\"progress\""));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Three logs of one QSO each; the check log is counted too.
    EXPECT_NE(std::string::npos, progress.find("3 logs, 3 QSOs checked and published")) << progress;

    auto page = client.Get("/results/results.html");
    ASSERT_EQ(200, page->status);
    std::string csp = page->get_header_value("Content-Security-Policy");
    // Scripts are allowed by origin or by digest, so inline code runs only if its hash is listed.
    EXPECT_NE(std::string::npos, csp.find("script-src 'self' 'sha256-"));
    EXPECT_EQ(std::string::npos, csp.find("unsafe-inline"));
    EXPECT_EQ("nosniff", page->get_header_value("X-Content-Type-Options"));
    auto json = nlohmann::json::parse(client.Get("/results/results.json")->body);
    std::map<std::string, std::string> category;
    for (const auto& e : json.at("entrants")) category[e.at("call")] = e.at("category");
    EXPECT_EQ("SINGLE-OP ALL LOW", category["OK1ABC"]);
    EXPECT_EQ("CHECKLOG ALL LOW", category["DL1XYZ"]);
    // The data folder does hold a robot.db, so a path that climbed out of the results could find
    // something. A hidden name and a bare folder get the same 404.
    for (const char* path : {"/results/../robot.db", "/results/%2e%2e/robot.db", "/results/.hidden", "/results/ubn/"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(404, client.Get(path)->status);
    }
    // A file within that folder is served, although the folder itself is not.
    EXPECT_EQ(200, client.Get("/results/ubn/OK1ABC.txt")->status);
}

}  // namespace
