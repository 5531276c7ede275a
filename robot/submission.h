// One log as it was sent: what the check found and where its bytes are.
#pragma once

#include <cstdint>
#include <string>

enum class SubmissionStatus { Accepted, Rejected };

struct Submission {
    int64_t id = 0;
    std::string receipt;   // the id the sender is given
    std::string received;  // "YYYY-MM-DD HH:MM:SS" UTC
    std::string call;      // the own call, "" when none could be read
    std::string category;  // "SINGLE-OP ALL LOW", as the checker names it
    std::string format;    // "Cabrillo 3.0", "Cabrillo 2.0", "ADIF"
    std::string email;
    std::string sha256;  // the stored file's name
    int64_t bytes = 0;
    int64_t qsos = 0;     // the QSOs scored: read and inside the period
    int64_t claimed = 0;  // the score the core gives the log
    SubmissionStatus status = SubmissionStatus::Rejected;
    bool late = false;          // received after the deadline
    std::string report;         // the check's errors and notes, one a line
    std::string address;        // the sender's address
    std::string mail = "none";  // the receipt e-mail: "none" (no sendmail), "unsent", "sent"
    int mailTries = 0;
    std::string mailError;  // why the last try failed
    // Worked out when listed: a later accepted log of the same call counts
    // instead of this one.
    bool replaced = false;
};

// What the organisers decided about a call's entry; the check is told.
struct EntryMarks {
    bool checkLog = false;  // scored for the others, not ranked
    bool disqualified = false;
    bool acceptedLate = false;  // a late log that is ranked all the same
};
