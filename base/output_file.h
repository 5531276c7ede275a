// A file written in binary mode (CR LF line ends go out as they stand),
// closed by its owner on every path. Failures are kept, with the system's
// reason, for the caller to report.
#pragma once

#include <cstdio>
#include <memory>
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

// Two writers replace a file whole, each a temporary file moved over the
// target once complete, and they stay two because their rules differ where
// a user can see them. The session's (ReplaceFileWhole) goes through the
// FileSystem, so the DLL's files and their "<target>.tmp" stay exactly as
// the host's folder has always had them, on Win32, POSIX or memory alike.
// The tools' (ReplaceWholeFile, ReplacingFile) replace a user's file on
// POSIX: a unique temporary name beside it (never a file of the user's, nor
// another run's), the earlier file's permissions, symbolic links followed,
// devices and pipes written directly, and pieces streamed; none of that has
// a meaning for the DLL's or the memory file system.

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

// Writes the bytes as they are; false with the reason when the file cannot
// be created or a write or the close fails.
bool WriteWholeFile(const std::string& path, const std::string& content, std::string& error);

// The tools' replacement of a user's file (POSIX builds): the bytes go into
// a new file of a name of its own beside the target, moved over it only
// once it is whole, so a failed write (a full disk) leaves the earlier file
// as it was. The file gets the earlier file's permissions, or the usual
// ones for a new file; a symbolic link keeps pointing at it. A device or
// pipe is written directly.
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
