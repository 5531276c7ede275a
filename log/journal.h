// The bad-QSO journal: a header line, then one line per defect of a QSO,
// every line ending in CR LF.
#pragma once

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
