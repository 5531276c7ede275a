// What is left after the worst: the server killed in the middle of many
// uploads, and a disk that fills up. Every receipt a sender got stands for
// a row and a whole file; nothing is half stored; the database is whole.
#include <gtest/gtest.h>

#include <sys/mount.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>

#include "robot/sha256.h"
#include "tests/robot/robot_server.h"

namespace {

// A log of its own for each sender: its own call (OK1 and three letters of
// its number) and QSOs enough to take the server a while.
std::string LogOf(int sender, int qsos) {
    std::string call = "OK1";
    for (int i = 0, n = sender; i < 3; ++i, n /= 26) call += static_cast<char>('A' + n % 26);
    std::string log = "START-OF-LOG: 3.0\nCALLSIGN: " + call +
                      "\nCATEGORY-OPERATOR: SINGLE-OP\nCATEGORY-BAND: ALL\nCATEGORY-POWER: LOW\n";
    for (int q = 0; q < qsos; ++q) {
        char line[128];
        std::snprintf(line, sizeof line, "QSO: 14250 PH 2024-12-14 %02d%02d %s 59 %03d DL%dXYZ 59 %03d\n",
                      12 + q / 60 % 12, q % 60, call.c_str(), q % 1000, q % 10, q % 1000);
        log += line;
    }
    return log + "END-OF-LOG:\n";
}

struct Stored {
    std::string receipt, sha;
    int64_t bytes;
};

// Every row of the database, and what PRAGMA integrity_check says.
std::vector<Stored> Rows(const std::string& site, std::string& integrity) {
    SQLite::Database db(site + "/robot.db", SQLite::OPEN_READONLY);
    integrity = db.execAndGet("PRAGMA integrity_check").getString();
    std::vector<Stored> rows;
    SQLite::Statement q(db, "SELECT receipt, sha256, bytes FROM submissions");
    while (q.executeStep())
        rows.push_back({q.getColumn(0).getString(), q.getColumn(1).getString(), q.getColumn(2).getInt64()});
    return rows;
}

// Each row's file is there, whole: its digest is its name.
void ExpectEveryRowHasItsFile(const std::string& site, const std::vector<Stored>& rows) {
    for (const Stored& r : rows) {
        std::string bytes, error;
        ASSERT_TRUE(ReadWholeFile(site + "/logs/" + r.sha, bytes, error)) << r.receipt << ": " << error;
        EXPECT_EQ(r.sha, Sha256Hex(bytes)) << r.receipt;
        EXPECT_EQ(r.bytes, static_cast<int64_t>(bytes.size()));
    }
}

TEST(RobotFaults, AKillDuringTwoHundredUploadsLosesNoReceiptAndLeavesNothingHalfStored) {
    TemporaryFolder folder;
    const std::string site = folder.path + "/site";
    RobotServer server;
    ASSERT_TRUE(server.Start(site));

    constexpr int kSenders = 200;
    std::mutex lock;
    std::vector<Stored> receipts;  // what the senders were given
    std::atomic<int> answered{0}, received{0};
    std::vector<std::thread> senders;
    for (int i = 0; i < kSenders; ++i) {
        senders.emplace_back([&, i] {
            const std::string log = LogOf(i, 300);
            httplib::Client client = server.Client();
            auto res = Upload(client, log);
            if (res && res->status == 200) {
                std::string receipt = FirstMatch(res->body, "id=\"receipt\">([0-9A-Z]+)<");
                std::lock_guard<std::mutex> guard(lock);
                receipts.push_back({receipt, Sha256Hex(log), static_cast<int64_t>(log.size())});
                ++received;
            }
            ++answered;
        });
    }
    // Killed once some have their receipts and most are still under way.
    while (received < 40 && answered < kSenders) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server.Kill();
    for (std::thread& t : senders) t.join();
    ASSERT_GE(receipts.size(), 40u);
    ASSERT_LT(receipts.size(), static_cast<size_t>(kSenders)) << "the kill came too late to prove anything";

    RobotServer again;  // the start sweeps what the kill left
    ASSERT_TRUE(again.Start(site));
    ASSERT_EQ(0, again.Stop());
    std::string integrity;
    std::vector<Stored> rows = Rows(site, integrity);
    EXPECT_EQ("ok", integrity);
    std::map<std::string, Stored> byReceipt;
    for (const Stored& r : rows) byReceipt[r.receipt] = r;
    for (const Stored& given : receipts) {
        auto row = byReceipt.find(given.receipt);
        ASSERT_NE(byReceipt.end(), row) << "receipt " << given.receipt << " was given but is not stored";
        EXPECT_EQ(given.sha, row->second.sha);
    }
    ExpectEveryRowHasItsFile(site, rows);
    std::set<std::string> names;
    for (const Stored& r : rows) names.insert(r.sha);
    for (const auto& entry : std::filesystem::directory_iterator(site + "/logs")) {
        EXPECT_TRUE(names.count(entry.path().filename().string())) << entry.path() << " has no row";
    }
}

TEST(RobotFaults, AFullDiskAnswers507AndLeavesTheDatabaseWhole) {
    TemporaryFolder folder;
    const std::string site = folder.path + "/site";
    std::filesystem::create_directories(site);
    if (::mount("tmpfs", site.c_str(), "tmpfs", 0, "size=3m") != 0) {
        GTEST_SKIP() << "cannot mount a small tmpfs (needs root): " << std::strerror(errno);
    }
    struct Unmount {
        std::string path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{site};
    {
        RobotServer server;
        ASSERT_TRUE(server.Start(site));
        httplib::Client client = server.Client();
        int full = 0;
        for (int i = 0; i < 60 && full < 3; ++i) {
            SCOPED_TRACE(i);
            auto res = Upload(client, LogOf(i, 2000));
            ASSERT_TRUE(res);
            ASSERT_TRUE(res->status == 200 || res->status == 507) << res->status << "\n" << res->body;
            if (res->status == 507) {
                ++full;
                EXPECT_NE(std::string::npos, res->body.find("disk is full: your log was not stored"));
                EXPECT_EQ(std::string::npos, res->body.find("id=\"receipt\""));
            }
        }
        EXPECT_EQ(3, full) << "the disk never filled up";
        // Small logs on the full disk: a file may still fit where the
        // database's next page does not.
        for (int i = 100; i < 110; ++i) {
            auto res = Upload(client, LogOf(i, 1));
            ASSERT_TRUE(res);
            EXPECT_TRUE(res->status == 200 || res->status == 507) << res->status << "\n" << res->body;
        }
        EXPECT_EQ(200, client.Get("/logs")->status) << "still serving";
        EXPECT_EQ(0, server.Stop());
    }
    std::string integrity;
    std::vector<Stored> rows = Rows(site, integrity);
    EXPECT_EQ("ok", integrity);
    EXPECT_FALSE(rows.empty());
    ExpectEveryRowHasItsFile(site, rows);
}

}  // namespace
