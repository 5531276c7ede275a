// A file written in binary mode (CR LF line ends go out as they stand),
// closed by its owner on every path. Failures are kept, with the system's
// reason, for the caller to report.
#pragma once

#include <cstdio>
#include <string>

#include "base/file_system.h"

class OutputFile {
public:
    enum class Mode { Truncate, Append };
    OutputFile(const std::string& name, Mode mode);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    // Writes the bytes and flushes them; false (and no more writes) after a failure.
    bool Write(const std::string& bytes);
    // Closes the file; false when it never opened or anything failed.
    bool Close();
    std::string Error() const;
    int ErrorCode() const { return m_error; }

private:
    std::FILE* m_file = nullptr;
    bool m_failed = false;
    int m_error = 0;
};

// What became of a replacement.
struct ReplaceOutcome {
    bool replaced = false;
    // The file beside the target could not even be created (a folder that
    // allows no new file); nothing was written.
    bool notCreated = false;
    int error = 0;       // errno of the failed create or write, 0 for a failed move
    std::string reason;  // the system's reason
};

// Replaces the target in one step: the bytes go to "<target>.tmp" beside
// it, which is moved over the target only when it is complete. On any
// failure the temporary file is removed and the target stays as it was, so
// a full disk or a crash never leaves a cut or empty file.
ReplaceOutcome ReplaceFileWhole(FileSystem& files, const std::string& target, const std::string& bytes);
