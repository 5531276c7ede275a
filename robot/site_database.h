// The site's SQLite database: every submission, in WAL mode with full sync,
// so a committed row survives a crash or a power cut. Its schema has a
// version (PRAGMA user_version) and is brought up to date step by step
// when opened. One connection, used under a lock: SQLite writes one
// transaction at a time anyway, and a commit costs one sync.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "robot/submission.h"

namespace SQLite {
class Database;
}

// Why a write failed: the disk was full (the site answers 507) or else.
struct StoreFault {
    bool diskFull = false;
    std::string message;
};

class SiteDatabase {
public:
    SiteDatabase();
    ~SiteDatabase();

    // Opens (or makes) the database and migrates it to the current schema.
    bool Open(const std::string& path, std::string& error);
    int SchemaVersion();

    // Commits the row; false (nothing stored) on failure. Sets s.id.
    bool Add(Submission& s, StoreFault& fault);

    // The accepted logs, latest first; each marked replaced when a later
    // accepted log of its call counts.
    std::vector<Submission> ReceivedLogs();
    // Every submission, accepted or not, latest first.
    std::vector<Submission> AllSubmissions();
    // The accepted logs that count: the latest of each call.
    std::vector<Submission> CurrentLogs();
    // Every submission of a call, latest first: its history.
    std::vector<Submission> SubmissionsOf(const std::string& call);
    bool FindReceipt(const std::string& receipt, Submission& s);

    // The receipts whose e-mail is still to be sent, and what a try gave.
    std::vector<Submission> UnsentReceipts();
    bool SetMailOutcome(int64_t id, bool sent, const std::string& error, StoreFault& fault);

    // The site's settings (the organisers' password hash); "" when unset.
    std::string Setting(const std::string& key);
    bool SetSetting(const std::string& key, const std::string& value, StoreFault& fault);

    // The organisers' marks, by call.
    std::map<std::string, EntryMarks> AllMarks();
    bool SetMarks(const std::string& call, const EntryMarks& marks, StoreFault& fault);
    // The digests every row names: the files the store must keep.
    std::set<std::string> StoredDigests();
    // "ok", or what PRAGMA integrity_check found.
    std::string IntegrityCheck();

private:
    std::vector<Submission> Select(const std::string& where);

    std::mutex m_lock;
    std::unique_ptr<SQLite::Database> m_db;
};

// The newest schema version Open brings a database to.
int CurrentSchemaVersion();
