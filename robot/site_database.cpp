/*
 * Maps submissions, settings and marks between C++ values and rows of one SQLite connection. Open
 * has to succeed first: the other methods use m_db without testing it. The public methods take
 * m_lock, some through Execute or ReceivedLogs, while the private Select expects its caller to
 * hold it. Writes catch SQLite's exceptions and hand them back as a StoreFault; the read methods
 * let them pass to the caller.
 */
#include "robot/site_database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <sqlite3.h>

#include <algorithm>
#include <iterator>

namespace {
// Each step takes the schema from its place in the list to the next
// version; a step is never changed once released, only followed by another.
const char* const kMigrations[] = {
    // 0 -> 1: the submissions.
    "CREATE TABLE submissions ("
    "  id INTEGER PRIMARY KEY,"
    "  receipt TEXT NOT NULL UNIQUE,"
    "  received TEXT NOT NULL,"
    "  call TEXT NOT NULL,"
    "  category TEXT NOT NULL,"
    "  format TEXT NOT NULL,"
    "  email TEXT NOT NULL,"
    "  sha256 TEXT NOT NULL,"
    "  bytes INTEGER NOT NULL,"
    "  qsos INTEGER NOT NULL,"
    "  claimed INTEGER NOT NULL,"
    "  status TEXT NOT NULL CHECK (status IN ('accepted', 'rejected')),"
    "  late INTEGER NOT NULL,"
    "  report TEXT NOT NULL,"
    "  address TEXT NOT NULL);"
    "CREATE INDEX submissions_by_call ON submissions (call, status, id);",
    // 1 -> 2: the organisers' password and their marks on a call's entry.
    "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE marks ("
    "  call TEXT PRIMARY KEY,"
    "  checklog INTEGER NOT NULL DEFAULT 0,"
    "  disqualified INTEGER NOT NULL DEFAULT 0,"
    "  accepted_late INTEGER NOT NULL DEFAULT 0);",
    // 2 -> 3: the receipt e-mail: 'none' (no sendmail), 'unsent', 'sent'.
    "ALTER TABLE submissions ADD COLUMN mail TEXT NOT NULL DEFAULT 'none';"
    "ALTER TABLE submissions ADD COLUMN mail_tries INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE submissions ADD COLUMN mail_error TEXT NOT NULL DEFAULT '';",
};

// Read takes its values by position, so this order and the indexes there change together: mail,
// the sixteenth name, is column 15. A new column goes at the end, which leaves the other indexes
// as they are.
const char kColumns[] =
    "id, receipt, received, call, category, format, email, sha256, bytes, qsos, claimed, status, late, report, "
    "address, mail, mail_tries, mail_error";

// Only SQLITE_FULL sets diskFull. A busy timeout or a broken constraint leaves it false, with
// SQLite's own text in message.
StoreFault FaultOf(const SQLite::Exception& e) {
    StoreFault f;
    f.diskFull = e.getErrorCode() == SQLITE_FULL;
    f.message = e.what();
    return f;
}

// One statement with its values bound, under the lock; false with the
// fault when it fails (a full disk among others).
template <typename... Values>
bool Execute(std::mutex& lock, SQLite::Database& db, StoreFault& fault, const char* sql, const Values&... values) {
    // The guard is declared before the statement and so outlives it: q is finalised before another
    // thread can use the connection.
    std::lock_guard<std::mutex> guard(lock);
    try {
        SQLite::Statement q(db, sql);
        // The values go to the ? marks in order, the first value to the first mark. SQLite treats
        // a mark left unbound as NULL, so the argument list has to match the SQL.
        SQLite::bind(q, values...);
        q.exec();
    } catch (const SQLite::Exception& e) {
        fault = FaultOf(e);
        return false;
    }
    return true;
}

// Needs q standing on a row, after executeStep returned true, and selected with kColumns. replaced
// is no column and stays false here; ReceivedLogs works it out.
Submission Read(SQLite::Statement& q) {
    Submission s;
    s.id = q.getColumn(0).getInt64();
    s.receipt = q.getColumn(1).getString();
    s.received = q.getColumn(2).getString();
    s.call = q.getColumn(3).getString();
    s.category = q.getColumn(4).getString();
    s.format = q.getColumn(5).getString();
    s.email = q.getColumn(6).getString();
    s.sha256 = q.getColumn(7).getString();
    s.bytes = q.getColumn(8).getInt64();
    s.qsos = q.getColumn(9).getInt64();
    s.claimed = q.getColumn(10).getInt64();
    // Any other text would read as Rejected, but the table's CHECK admits just the two words.
    s.status = q.getColumn(11).getString() == "accepted" ? SubmissionStatus::Accepted : SubmissionStatus::Rejected;
    s.late = q.getColumn(12).getInt() != 0;
    s.report = q.getColumn(13).getString();
    s.address = q.getColumn(14).getString();
    s.mail = q.getColumn(15).getString();
    s.mailTries = q.getColumn(16).getInt();
    s.mailError = q.getColumn(17).getString();
    return s;
}
}  // namespace

// The version is the number of steps, now 3, so appending a step to kMigrations raises it without
// another edit.
int CurrentSchemaVersion() { return static_cast<int>(std::size(kMigrations)); }

// Both are defined here because the header only declares SQLite::Database, and the unique_ptr
// needs the complete type to delete it.
SiteDatabase::SiteDatabase() = default;
SiteDatabase::~SiteDatabase() = default;

bool SiteDatabase::Open(const std::string& path, std::string& error) {
    std::lock_guard<std::mutex> guard(m_lock);
    try {
        m_db = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // In milliseconds: a lock held by another connection is waited for up to 10 seconds before
        // SQLite reports busy. It is set first so that the journal switch and the migrations below
        // wait too.
        m_db->setBusyTimeout(10000);
        // WAL: readers never wait for the writer; FULL: a commit is synced
        // before it returns, so a receipt given is a row on disk.
        std::string mode = m_db->execAndGet("PRAGMA journal_mode=WAL").getString();
        if (mode != "wal") {
            error = "the database " + path + " cannot take WAL mode (it stays in " + mode + ")";
            return false;
        }
        m_db->exec("PRAGMA synchronous=FULL");
        // A new file has user_version 0 and so runs through each step from the first.
        int version = m_db->execAndGet("PRAGMA user_version").getInt();
        if (version > CurrentSchemaVersion()) {
            error = "the database " + path + " has schema version " + std::to_string(version) +
                    ", newer than this okom-robot knows (" + std::to_string(CurrentSchemaVersion()) + ")";
            return false;
        }
        for (; version < CurrentSchemaVersion(); ++version) {
            // The step and its version number commit together. If either throws, the destructor
            // rolls both back and the file stays at the last whole version, from which the next
            // Open goes on. A file at version 1 runs kMigrations[1] and becomes 2, then
            // kMigrations[2] and becomes 3.
            SQLite::Transaction step(*m_db);
            m_db->exec(kMigrations[version]);
            m_db->exec("PRAGMA user_version=" + std::to_string(version + 1));
            step.commit();
        }
    } catch (const SQLite::Exception& e) {
        error = "the database " + path + ": " + e.what();
        return false;
    }
    return true;
}

int SiteDatabase::SchemaVersion() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_db->execAndGet("PRAGMA user_version").getInt();
}

// mail_tries and mail_error are not in the insert: a new row gets the schema's 0 and '' whatever s
// holds. A receipt already in the table breaks its UNIQUE rule and comes back as a fault, with
// s.id unchanged.
bool SiteDatabase::Add(Submission& s, StoreFault& fault) {
    std::lock_guard<std::mutex> guard(m_lock);
    try {
        SQLite::Statement q(
            *m_db,
            "INSERT INTO submissions (receipt, received, call, category, format, email, sha256, bytes, "
            "qsos, claimed, status, late, report, address, mail) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        q.bind(1, s.receipt);
        q.bind(2, s.received);
        q.bind(3, s.call);
        q.bind(4, s.category);
        q.bind(5, s.format);
        q.bind(6, s.email);
        q.bind(7, s.sha256);
        q.bind(8, s.bytes);
        q.bind(9, s.qsos);
        q.bind(10, s.claimed);
        q.bind(11, s.status == SubmissionStatus::Accepted ? "accepted" : "rejected");
        q.bind(12, s.late ? 1 : 0);
        q.bind(13, s.report);
        q.bind(14, s.address);
        q.bind(15, s.mail);
        q.exec();
        // The last rowid belongs to the connection, so it is read before the lock is released and
        // another Add can replace it.
        s.id = m_db->getLastInsertRowid();
    } catch (const SQLite::Exception& e) {
        fault = FaultOf(e);
        return false;
    }
    return true;
}

// Call with m_lock held; std::mutex is not recursive, so locking here would deadlock the callers.
// The where text becomes part of the SQL: pass fixed clauses only and bind values that come from
// outside, as SubmissionsOf does.
std::vector<Submission> SiteDatabase::Select(const std::string& where) {
    std::vector<Submission> rows;
    SQLite::Statement q(*m_db, std::string("SELECT ") + kColumns + " FROM submissions " + where + " ORDER BY id DESC");
    while (q.executeStep()) rows.push_back(Read(q));
    return rows;
}

std::vector<Submission> SiteDatabase::ReceivedLogs() {
    std::lock_guard<std::mutex> guard(m_lock);
    // Rejected rows are left out before the marking, so a later rejected log never displaces an
    // accepted one.
    std::vector<Submission> rows = Select("WHERE status = 'accepted'");
    std::set<std::string> counted;  // latest first: the first row of a call counts
    // insert gives second == false when the call is already in the set. With ids 9 (call A), 7 (B)
    // and 4 (A), rows 9 and 7 count and row 4 is marked replaced.
    for (Submission& s : rows) s.replaced = !counted.insert(s.call).second;
    return rows;
}

std::vector<Submission> SiteDatabase::AllSubmissions() {
    std::lock_guard<std::mutex> guard(m_lock);
    return Select("");
}

// s is left as it was when no row matches. The receipt column is UNIQUE, so one step is enough.
bool SiteDatabase::FindReceipt(const std::string& receipt, Submission& s) {
    std::lock_guard<std::mutex> guard(m_lock);
    SQLite::Statement q(*m_db, std::string("SELECT ") + kColumns + " FROM submissions WHERE receipt = ?");
    q.bind(1, receipt);
    if (!q.executeStep()) return false;
    s = Read(q);
    return true;
}

// Rejected submissions count too, and a log sent twice with the same bytes gives one digest.
std::set<std::string> SiteDatabase::StoredDigests() {
    std::lock_guard<std::mutex> guard(m_lock);
    std::set<std::string> digests;
    SQLite::Statement q(*m_db, "SELECT DISTINCT sha256 FROM submissions");
    while (q.executeStep()) digests.insert(q.getColumn(0).getString());
    return digests;
}

std::string SiteDatabase::IntegrityCheck() {
    std::lock_guard<std::mutex> guard(m_lock);
    std::string result;
    SQLite::Statement q(*m_db, "PRAGMA integrity_check");
    while (q.executeStep()) result += (result.empty() ? "" : "\n") + q.getColumn(0).getString();
    return result;
}

// Takes no lock itself: ReceivedLogs locks and unlocks, and the filtering works on this call's own
// copy. Locking here as well would deadlock.
std::vector<Submission> SiteDatabase::CurrentLogs() {
    std::vector<Submission> rows = ReceivedLogs();
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Submission& s) { return s.replaced; }), rows.end());
    return rows;
}

// The replaced flag is not worked out here and is false in each row, even for a log that a later
// one displaced.
std::vector<Submission> SiteDatabase::SubmissionsOf(const std::string& call) {
    std::lock_guard<std::mutex> guard(m_lock);
    SQLite::Statement q(*m_db, std::string("SELECT ") + kColumns + " FROM submissions WHERE call = ? ORDER BY id DESC");
    q.bind(1, call);
    std::vector<Submission> rows;
    while (q.executeStep()) rows.push_back(Read(q));
    return rows;
}

std::vector<Submission> SiteDatabase::UnsentReceipts() {
    std::lock_guard<std::mutex> guard(m_lock);
    return Select("WHERE mail = 'unsent'");
}

// The database does the counting, so the caller need not know the earlier number of tries. A
// failed try writes 'unsent' again, which keeps the row in UnsentReceipts. An id that matches no
// row changes nothing and still returns true.
bool SiteDatabase::SetMailOutcome(int64_t id, bool sent, const std::string& error, StoreFault& fault) {
    return Execute(m_lock, *m_db, fault,
                   "UPDATE submissions SET mail = ?, mail_tries = mail_tries + 1, mail_error = ? WHERE id = ?",
                   std::string(sent ? "sent" : "unsent"), error, id);
}

// A key that was never set and one stored as "" look the same to the caller.
std::string SiteDatabase::Setting(const std::string& key) {
    std::lock_guard<std::mutex> guard(m_lock);
    SQLite::Statement q(*m_db, "SELECT value FROM settings WHERE key = ?");
    q.bind(1, key);
    return q.executeStep() ? q.getColumn(0).getString() : std::string();
}

// key is the primary key, so a second write meets a conflict and becomes an update; excluded is
// the row the insert tried to add.
bool SiteDatabase::SetSetting(const std::string& key, const std::string& value, StoreFault& fault) {
    return Execute(
        m_lock, *m_db, fault,
        "INSERT INTO settings (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value", key,
        value);
}

// A call that was never marked has no entry in the map, so callers look it up instead of expecting
// it.
std::map<std::string, EntryMarks> SiteDatabase::AllMarks() {
    std::lock_guard<std::mutex> guard(m_lock);
    std::map<std::string, EntryMarks> marks;
    SQLite::Statement q(*m_db, "SELECT call, checklog, disqualified, accepted_late FROM marks");
    while (q.executeStep()) {
        marks[q.getColumn(0).getString()] =
            EntryMarks{q.getColumn(1).getInt() != 0, q.getColumn(2).getInt() != 0, q.getColumn(3).getInt() != 0};
    }
    return marks;
}

// Replaces all three marks at once: a field left at its default false clears that mark, so pass
// the full set even to change one.
bool SiteDatabase::SetMarks(const std::string& call, const EntryMarks& m, StoreFault& fault) {
    return Execute(m_lock, *m_db, fault,
                   "INSERT INTO marks (call, checklog, disqualified, accepted_late) VALUES (?,?,?,?) "
                   "ON CONFLICT (call) DO UPDATE SET checklog = excluded.checklog, "
                   "disqualified = excluded.disqualified, accepted_late = excluded.accepted_late",
                   call, m.checkLog ? 1 : 0, m.disqualified ? 1 : 0, m.acceptedLate ? 1 : 0);
}
