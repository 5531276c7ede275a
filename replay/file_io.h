// Whole-file reads and writes whose failures are told, not ignored.
#pragma once

#include <istream>
#include <memory>
#include <string>

#include "base/output_file.h"

// False with the system's reason when the file cannot be read.
bool ReadWholeFile(const std::string& path, std::string& content, std::string& error);
bool ReadWholeStream(std::istream& in, std::string& content, std::string& error);
// Writes the bytes as they are; false with the reason when the file cannot
// be created or a write or the close fails.
bool WriteWholeFile(const std::string& path, const std::string& content, std::string& error);
// The same into a new file beside the target, moved over it only once it is
// whole: a failed write (a full disk) leaves the earlier file as it was. The
// file gets the earlier file's permissions, or the usual ones for a new file;
// a symbolic link keeps pointing at it. A device or pipe is written directly.
bool ReplaceWholeFile(const std::string& path, const std::string& content, std::string& error);

// ReplaceWholeFile a piece at a time, for a file too big to make in memory
// first: Commit moves it over the target once every piece is written. The
// file beside the target belongs to this object: on every path that does
// not commit it (a failed write, an early return, an exception) it is
// removed, and the target stays as it was.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::string& path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False after any failure; later pieces are not written.
    bool Write(const std::string& bytes);
    // False with the reason when any piece, the close or the move failed.
    bool Commit(std::string& error);

private:
    std::string m_target;     // the file that is replaced (a link's target)
    std::string m_temporary;  // beside it; empty when written directly
    std::unique_ptr<OutputFile> m_file;
    std::string m_error;
};
