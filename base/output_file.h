// A file written in binary mode (CR LF line ends go out as they stand),
// closed by its owner on every path. Failures are kept, with the system's
// reason, for the caller to report.
#pragma once

#include <cstdio>
#include <string>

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

private:
    std::FILE* m_file = nullptr;
    bool m_failed = false;
    int m_error = 0;
};
