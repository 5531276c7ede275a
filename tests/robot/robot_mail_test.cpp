// The receipt e-mail through a stand-in sendmail that records what it is
// given, fails or hangs as the test asks: the upload is answered whatever
// sendmail does, an unsent receipt stays unsent, listed, and is sent later.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>

#include "tests/robot/robot_server.h"

namespace {

// Runs the robot with a shell script in sendmail's place and checks what reaches the script and
// what the database keeps. The fixture writes the script and sets the password before a test
// starts its server; marker files beside the script switch it between recording, failing and
// hanging. A test uploads over HTTP, then reads the outcome from the mail-N.txt files and the
// submissions row. The upload may be answered before its mail has run, so both are polled for.
const char kPassword[] = "correct horse battery";

// The SOAPBOX line is shaped like a mail header, so a message that copied the log's text would
// show it.
const char kLog[] =
    "START-OF-LOG: 3.0\nCALLSIGN: OK1ABC\nCATEGORY-OPERATOR: SINGLE-OP\nCATEGORY-BAND: ALL\nCATEGORY-POWER: LOW\n"
    "SOAPBOX: Bcc: everyone@example.org\n"
    "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 001 DL1XYZ 59 001\nEND-OF-LOG:\n";

// Fails while a file "fail" is beside it, hangs while one "hang" is;
// otherwise writes its arguments and the message to mail-N.txt.
const char kStandIn[] =
    "#!/bin/sh\n"
    "dir=$(dirname \"$0\")\n"
    "[ -e \"$dir/fail\" ] && exit 75\n"
    "if [ -e \"$dir/hang\" ]; then touch \"$dir/hanging\"; sleep 60; fi\n"
    "n=$(ls \"$dir\" | grep -c '^mail-')\n"
    "{ echo \"ARGS: $*\"; cat; } > \"$dir/mail-$n.tmp\" && mv \"$dir/mail-$n.tmp\" \"$dir/mail-$n.txt\"\n";

class ReceiptMail : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path.empty());
        site = folder.path + "/site";
        mailDir = folder.path + "/mail";
        std::filesystem::create_directories(mailDir);
        std::string error;
        ASSERT_TRUE(WriteWholeFile(mailDir + "/sendmail", kStandIn, error)) << error;
        ::chmod((mailDir + "/sendmail").c_str(), 0755);
        ASSERT_TRUE(SetPassword(site, kPassword));
    }
    void Start(RobotServer& server) { ASSERT_TRUE(server.Start(site, {"--sendmail", mailDir + "/sendmail"})); }
    // The script looks for the marker each time it runs, so a change counts from the next run on;
    // a script already sleeping is not woken by it.
    void Flag(const char* name, bool on) {
        std::string error;
        if (on) {
            ASSERT_TRUE(WriteWholeFile(mailDir + "/" + name, "", error));
        } else {
            std::filesystem::remove(mailDir + "/" + name);
        }
    }
    // Waits (up to a minute) for the condition; false when it never held.
    static bool Eventually(const std::function<bool()>& holds) {
        // 600 rounds of 100 ms make the minute, which leaves ample room for the 10 s after which
        // the robot stops a hanging sendmail.
        for (int i = 0; i < 600; ++i) {
            if (holds()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    // "" also stands for a mail not there yet. The script writes to a .tmp name and renames it, so
    // a file found here is complete. N counts from 0.
    std::string Mail(int n) {
        std::string text, error;
        return ReadWholeFile(mailDir + "/mail-" + std::to_string(n) + ".txt", text, error) ? text : "";
    }
    // Reads through a connection of its own while the server runs. An empty error leaves a
    // trailing space, as in "sent 1 ". Only the first row is returned, so each test stores a
    // single log.
    std::string MailState() {
        SQLite::Database db(site + "/robot.db", SQLite::OPEN_READONLY);
        return db.execAndGet("SELECT mail || ' ' || mail_tries || ' ' || mail_error FROM submissions").getString();
    }

    // Servers are locals of the test bodies, so they are stopped before this folder is removed.
    TemporaryFolder folder;
    std::string site, mailDir;
};

TEST_F(ReceiptMail, TheReceiptGoesToTheSendersAddressAndNothingFromTheFormBecomesAHeader) {
    RobotServer server;
    Start(server);
    httplib::Client client = server.Client();
    auto res = Upload(client, kLog, "op@example.org");
    ASSERT_EQ(200, res->status);
    ASSERT_TRUE(Eventually([&] { return !Mail(0).empty(); }));
    std::string mail = Mail(0);
    // Everything before the first blank line: the script's ARGS line and all the headers.
    // Comparing it whole makes any additional header fail the test.
    std::string head = mail.substr(0, mail.find("\r\n\r\n"));
    EXPECT_EQ(
        "ARGS: -t -i\n"
        "To: op@example.org\r\n"
        "Subject: OK-OM DX Contest: log of OK1ABC received (receipt " +
            FirstMatch(res->body, "id=\"receipt\">([0-9A-Z]+)<") +
            ")\r\n"
            "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n"
            "Auto-Submitted: auto-replied",
        head);
    EXPECT_NE(std::string::npos, mail.find("SHA-256:       " + FirstMatch(res->body, "<code>([0-9a-f]{64})</code>")));
    EXPECT_EQ(std::string::npos, mail.find("everyone@example.org"));
    // Polled as well, because the script puts the mail file in place before it exits and the robot
    // can record its success.
    EXPECT_TRUE(Eventually([&] { return MailState() == "sent 1 "; })) << MailState();
}

TEST_F(ReceiptMail, AFailingSendmailLeavesTheReceiptUnsentListedAndTriedAgainAtTheNextStart) {
    Flag("fail", true);
    {
        // The block ends this server through its destructor, so that the next one starts on the
        // same data folder.
        RobotServer server;
        Start(server);
        httplib::Client client = server.Client();
        ASSERT_EQ(200, Upload(client, kLog)->status);
        ASSERT_TRUE(Eventually([&] {
            return MailState() == "unsent 1 " + mailDir + "/sendmail failed with exit status 75";
        })) << MailState();
        ASSERT_FALSE(LogInAs(client, kPassword).empty());
        std::string page = client.Get("/organisers")->body;
        EXPECT_NE(std::string::npos, page.find("1 receipt e-mails could not be sent yet"));
        EXPECT_NE(std::string::npos, page.find("receipt unsent"));
    }
    Flag("fail", false);
    RobotServer again;
    Start(again);
    // No request is made to the second server: its start alone has to send the waiting receipt.
    // The tries go on from the stored 1 to 2, and the old error is emptied.
    EXPECT_TRUE(Eventually([&] { return !Mail(0).empty(); }));
    EXPECT_TRUE(Eventually([&] { return MailState() == "sent 2 "; })) << MailState();
}

TEST_F(ReceiptMail, AHangingSendmailIsStoppedAndTheOrganisersCanTryAgain) {
    Flag("hang", true);
    RobotServer server;
    Start(server);
    httplib::Client client = server.Client();
    ASSERT_EQ(200, Upload(client, kLog)->status) << "answered while sendmail hangs";
    EXPECT_TRUE(std::filesystem::exists(mailDir + "/hanging") ||
                Eventually([&] { return std::filesystem::exists(mailDir + "/hanging"); }));
    ASSERT_TRUE(Eventually([&] { return MailState().find("unsent 1 ") == 0; }));
    EXPECT_NE(std::string::npos, MailState().find("did not finish within 10 s: stopped"));

    // Removed before the resend, or the second run would hang like the first.
    Flag("hang", false);
    std::string csrf = LogInAs(client, kPassword);
    ASSERT_FALSE(csrf.empty());
    EXPECT_EQ(303, client.Post("/organisers/resend", httplib::Params{{"csrf", csrf}})->status);
    EXPECT_TRUE(Eventually([&] { return MailState() == "sent 2 "; })) << MailState();
    EXPECT_EQ(std::string::npos, client.Get("/organisers")->body.find("receipt unsent"));
}

}  // namespace
