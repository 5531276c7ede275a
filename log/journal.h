// The bad-QSO journal: a header line, then one line per defect of a QSO,
// every line ending in CR LF.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "log/qso_record.h"

extern const char kJournalHeader[];  // "OK OM SSB DX Contest UBN file "

enum class QsoDefect { WrongBand, WrongMode, NoNumber, District, Dupe };

// The defects of a record in the order the intake finds them, from its flags
// and fields as the intake set them.
std::vector<QsoDefect> DefectsOf(const CInfo& record, bool bandValid, bool modeValid);

// One journal line without its CR LF.
std::string JournalLine(const CInfo& record, QsoDefect defect);

// Appends lines to the journal file, or creates it anew. Failures are kept,
// not thrown: the caller decides whom to tell.
class JournalFile {
public:
    enum class Mode { Append, Truncate };
    JournalFile(const std::string& name, Mode mode);
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    // Writes the text and CR LF and flushes.
    void WriteLine(const std::string& text);
    // Writes whole lines (each already ending in CR LF) at once, and flushes.
    void WriteLines(const std::string& lines);
    // Closes the file; false when it never opened or any write failed.
    bool Close();

private:
    std::FILE* m_file = nullptr;
    bool m_failed = false;
};
