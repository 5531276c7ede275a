// What is on disk after uploads: a row for every log sent, its file under
// its SHA-256 with the bytes sent, nothing without a row after a restart.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <regex>

#include "robot/sha256.h"
#include "robot/site_database.h"
#include "tests/robot/robot_server.h"

namespace {

// The tests hash, measure and compare this very text against what is stored, so it doubles as the
// expected file content.
const char kLog[] =
    "START-OF-LOG: 3.0\nCALLSIGN: OK1ABC\nCATEGORY-OPERATOR: SINGLE-OP\nCATEGORY-BAND: ALL\nCATEGORY-POWER: LOW\n"
    "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 001 DL1XYZ 59 001\nEND-OF-LOG:\n";

// No server is part of the fixture: the tests start their own, as some lay out the disk before the
// first start or start twice on the same folder.
class RobotStorage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path.empty());
        site = folder.path + "/site";
    }
    std::string File(const std::string& sha) { return site + "/logs/" + sha; }
    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. A file that
    // cannot be read is reported, and the comparison goes on with whatever text was read.
    std::string Read(const std::string& path) {
        std::string text, error;
        EXPECT_TRUE(ReadWholeFile(path, text, error)) << error;
        return text;
    }
    TemporaryFolder folder;
    std::string site;
};

// Gives an empty string when the page holds no receipt, which then fails the comparison with the
// stored one.
std::string ReceiptIn(const std::string& page) {
    std::smatch m;
    return std::regex_search(page, m, std::regex("id=\"receipt\">([0-9A-Z]+)<")) ? m[1].str() : "";
}

TEST_F(RobotStorage, EveryLogSentIsARowWithItsFileUnderItsDigest) {
    RobotServer server;
    ASSERT_TRUE(server.Start(site));
    httplib::Client client = server.Client();
    // LOUD is no power category, so this log is refused. It is also one byte longer than kLog,
    // which gives the two rows different digests and different sizes.
    const std::string rejected = std::string(kLog).replace(std::string(kLog).find("LOW"), 3, "LOUD");
    auto accepted = Upload(client, kLog, "op@example.org");
    auto refused = Upload(client, rejected, "other@example.org");
    ASSERT_TRUE(accepted && refused);
    ASSERT_EQ(200, accepted->status);
    ASSERT_EQ(422, refused->status);
    // The server is ended before its database is opened here, so the rows are read from a finished
    // state, and the exit status 0 shows an orderly end.
    EXPECT_EQ(0, server.Stop());

    SQLite::Database db(site + "/robot.db", SQLite::OPEN_READONLY);
    // The WAL mode is kept in the database file itself, so it can still be read after the server
    // has gone.
    EXPECT_EQ("wal", db.execAndGet("PRAGMA journal_mode").getString());
    // Sorted by id, the rows come in the order of the uploads: 0 is the accepted log, 1 the
    // refused one.
    SQLite::Statement q(db, "SELECT receipt, status, sha256, call, email, bytes FROM submissions ORDER BY id");
    struct Row {
        std::string receipt, status, sha, call, email;
        int64_t bytes;
    };
    std::vector<Row> rows;
    while (q.executeStep()) {
        rows.push_back({q.getColumn(0).getString(), q.getColumn(1).getString(), q.getColumn(2).getString(),
                        q.getColumn(3).getString(), q.getColumn(4).getString(), q.getColumn(5).getInt64()});
    }
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(ReceiptIn(accepted->body), rows[0].receipt);
    // A refused log gets a receipt on its page too, and its row keeps the call and the address.
    EXPECT_EQ(ReceiptIn(refused->body), rows[1].receipt);
    EXPECT_EQ("accepted", rows[0].status);
    EXPECT_EQ("rejected", rows[1].status);
    EXPECT_EQ("OK1ABC", rows[1].call);
    EXPECT_EQ("other@example.org", rows[1].email);
    const std::string sent[] = {kLog, rejected};
    // Three separate checks for each log: the digest in the row, the bytes in the file of that
    // name, and the size in the row. A store that changed line ends or trimmed the text would fail
    // them.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Sha256Hex(sent[i]), rows[i].sha);
        EXPECT_EQ(sent[i], Read(File(rows[i].sha)));
        EXPECT_EQ(static_cast<int64_t>(sent[i].size()), rows[i].bytes);
    }
    EXPECT_NE(std::string::npos, accepted->body.find(rows[0].sha));
}

TEST_F(RobotStorage, FilesWithoutARowAreSweptAtStart) {
    std::string kept;
    {
        // This server lives in a block of its own, so that it is gone before the stray files are
        // laid out and the second one starts on the same folder.
        RobotServer server;
        ASSERT_TRUE(server.Start(site));
        httplib::Client client = server.Client();
        ASSERT_EQ(200, Upload(client, kLog)->status);
        kept = Sha256Hex(kLog);
    }
    // What a crash between a file's move and its row's commit leaves, and
    // a crash in the middle of the write.
    const std::string orphan = File(Sha256Hex("no row names me"));
    // A hidden name with a digest and a random tail, the form of a file still being written.
    const std::string part = site + "/logs/.part-" + Sha256Hex("half") + "-abc123";
    const std::string stranger = site + "/logs/README";
    std::string error;
    for (const std::string& path : {orphan, part, stranger}) ASSERT_TRUE(WriteWholeFile(path, "x", error)) << error;

    RobotServer again;
    // The checks follow directly, so the sweep has to be done by the time Start returns.
    ASSERT_TRUE(again.Start(site));
    EXPECT_TRUE(std::filesystem::exists(File(kept)));
    EXPECT_FALSE(std::filesystem::exists(orphan));
    EXPECT_FALSE(std::filesystem::exists(part));
    EXPECT_TRUE(std::filesystem::exists(stranger)) << "only the store's own names are swept";
}

// A database of the first version, as the first release left it: its
// rows are kept and listed, and the columns added since take their
// defaults.
TEST_F(RobotStorage, AFirstVersionDatabaseIsMigratedWithItsRows) {
    // The folder and the log file are made by hand, as no server has run here yet. The file needs
    // its digest as name, or the row below would point to nothing.
    std::filesystem::create_directories(site + "/logs");
    std::string error;
    ASSERT_TRUE(WriteWholeFile(File(Sha256Hex(kLog)), kLog, error)) << error;
    {
        // The block closes this connection before the server opens the same file.
        SQLite::Database db(site + "/robot.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // This table has no mail column, and user_version 1 is what tells the server which steps
        // are still to be done. Keep it as it is when the schema grows, since it stands for
        // databases already on disk.
        db.exec(
            "CREATE TABLE submissions (id INTEGER PRIMARY KEY, receipt TEXT NOT NULL UNIQUE, received TEXT NOT NULL,"
            " call TEXT NOT NULL, category TEXT NOT NULL, format TEXT NOT NULL, email TEXT NOT NULL,"
            " sha256 TEXT NOT NULL, bytes INTEGER NOT NULL, qsos INTEGER NOT NULL, claimed INTEGER NOT NULL,"
            " status TEXT NOT NULL CHECK (status IN ('accepted', 'rejected')), late INTEGER NOT NULL,"
            " report TEXT NOT NULL, address TEXT NOT NULL);"
            "CREATE INDEX submissions_by_call ON submissions (call, status, id);"
            "PRAGMA user_version=1;");
        db.exec(
            "INSERT INTO submissions (receipt, received, call, category, format, email, sha256, bytes, qsos, claimed,"
            " status, late, report, address) VALUES ('OLDRECEIPT23', '2024-12-16 08:00:00', 'OK1ABC',"
            " 'SINGLE-OP ALL LOW', 'Cabrillo 3.0', 'op@example.org', '" +
            Sha256Hex(kLog) + "', " + std::to_string(std::string(kLog).size()) +
            ", 1, 4, 'accepted', 0, '', '192.0.2.1')");
    }
    RobotServer server;
    ASSERT_TRUE(server.Start(site));
    httplib::Client client = server.Client();
    std::string logs = client.Get("/api/logs")->body;
    EXPECT_NE(std::string::npos, logs.find("\"call\":\"OK1ABC\"")) << logs;
    EXPECT_TRUE(std::filesystem::exists(File(Sha256Hex(kLog)))) << "its file has a row: not swept";
    ASSERT_EQ(0, server.Stop());
    SQLite::Database db(site + "/robot.db", SQLite::OPEN_READONLY);
    EXPECT_EQ(CurrentSchemaVersion(), db.execAndGet("PRAGMA user_version").getInt());
    // The mail column came with the migration, so the old row has its default, "none".
    EXPECT_EQ("none", db.execAndGet("SELECT mail FROM submissions WHERE receipt = 'OLDRECEIPT23'").getString());
}

TEST_F(RobotStorage, TheSchemaIsMigratedToItsVersionAndANewerOneIsRefused) {
    {
        RobotServer server;
        ASSERT_TRUE(server.Start(site));
    }
    {
        SQLite::Database db(site + "/robot.db", SQLite::OPEN_READWRITE);
        EXPECT_EQ(CurrentSchemaVersion(), db.execAndGet("PRAGMA user_version").getInt());
        // One above the current number stands for a database written by a later program. Taken
        // from CurrentSchemaVersion, it stays one ahead when the schema moves on.
        db.exec("PRAGMA user_version=" + std::to_string(CurrentSchemaVersion() + 1));
    }
    RobotServer newer;
    EXPECT_FALSE(newer.Start(site));
    // The refusal shows in the exit status: 2, against the 0 of a server that ran and was stopped.
    EXPECT_EQ(2, newer.Stop());
}

}  // namespace
