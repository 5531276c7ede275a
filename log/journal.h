// The bad-QSO journal: a header line, then one line per defect of a QSO,
// every line ending in CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "log/qso_defect.h"
#include "log/qso_record.h"

extern const char kJournalHeader[];  // "OK OM SSB DX Contest UBN file "

// The defects of a record in the order the intake finds them, from its flags
// and fields as the intake set them.
std::vector<QsoDefect> DefectsOf(const CInfo& record, bool bandValid, bool modeValid);

// One journal line without its CR LF.
std::string JournalLine(const CInfo& record, QsoDefect defect);
// The same line appended to a text, as a journal rewrite collects them.
void AppendJournalLine(std::string& text, const CInfo& record, QsoDefect defect);

// What the session knows of its journal file. Only while it is in step (the
// file holds exactly this session's journal as of the log's JournalEdits()
// count writtenAt) may lines be appended to it; otherwise the next write
// replaces it whole, so the old session's lines never stay beside the new
// session's and a lost line comes back.
struct JournalStatus {
    bool inStep = false;
    uint64_t writtenAt = 0;
};
