// The bad-QSO journal: a header line, then one line per defect of a QSO,
// every line ending in CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/output_file.h"
#include "log/qso_record.h"

extern const char kJournalHeader[];  // "OK OM SSB DX Contest UBN file "

enum class QsoDefect { WrongBand, WrongMode, NoNumber, District, Dupe };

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
    // How a finished file replaces the journal (the platform's move).
    MoveFileOverFn moveOver = RenameOver;
};

// Appends lines to the journal file, or creates it anew. Failures are kept,
// not thrown: the caller decides whom to tell.
class JournalFile {
public:
    enum class Mode { Append, Truncate };
    JournalFile(const std::string& name, Mode mode)
        : m_file(name, mode == Mode::Append ? OutputFile::Mode::Append : OutputFile::Mode::Truncate) {}

    // Writes the text and CR LF and flushes.
    void WriteLine(const std::string& text) { m_file.Write(text + "\r\n"); }
    // Writes whole lines (each already ending in CR LF) at once, and flushes.
    void WriteLines(const std::string& lines) { m_file.Write(lines); }
    // Closes the file; false when it never opened or any write failed.
    bool Close() { return m_file.Close(); }

private:
    OutputFile m_file;
};
