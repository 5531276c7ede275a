// The files the session reads and writes, through the system it runs on.
// The DLL's form works in the host's current folder with the Win32 calls;
// the native forms on POSIX files or in memory (tools that keep no files).
#pragma once

#include <string>
#include <utility>
#include <vector>

enum class FileRead { Read, Absent, Failed };

enum class WriteMode { Create, Append };

// What became of a write.
struct FileWrite {
    bool written = false;
    // The file could not even be opened (a folder that allows no new file,
    // a name that is a folder); nothing was written.
    bool notOpened = false;
    int error = 0;       // errno of the failed open or write, 0 when unknown
    std::string reason;  // the system's reason
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Names (without folder) of the files matching a pattern such as
    // "C:\\Quor\\*.ini", as FindFirstFile gives them.
    virtual std::vector<std::string> FindFiles(const std::string& pattern) = 0;
    // The file's bytes; Absent when there is no such file, Failed with the
    // system's reason when it cannot be read.
    virtual FileRead ReadFile(const std::string& path, std::string& bytes, std::string& reason) = 0;
    // The bytes into a file created anew (or appended to it), flushed and
    // closed: written only when all of that worked.
    virtual FileWrite WriteFile(const std::string& path, const std::string& bytes, WriteMode mode) = 0;
    // Moves a finished file over the target in one step; on failure fills the
    // system's reason and leaves the target as it was.
    virtual bool MoveFileOver(const std::string& source, const std::string& target, std::string& reason) = 0;
    virtual void RemoveFile(const std::string& path) = 0;
};

// ReadFile, WriteFile and RemoveFile with the C library's files (binary
// mode: CR LF line ends go out as they stand); the systems add the rest.
class StdioFileSystem : public FileSystem {
public:
    FileRead ReadFile(const std::string& path, std::string& bytes, std::string& reason) override;
    FileWrite WriteFile(const std::string& path, const std::string& bytes, WriteMode mode) override;
    void RemoveFile(const std::string& path) override;
};

// The folder the session keeps its files in (the journal, the Cabrillo
// file) and looks for the host's ini in, with the file system they go
// through. An empty folder is the current one: the DLL's, whose names stay
// exactly as the session makes them.
class WorkFolder {
public:
    explicit WorkFolder(FileSystem& files, std::string folder = {}) : m_files(files), m_folder(std::move(folder)) {}

    FileSystem& Files() const { return m_files; }
    const std::string& Folder() const { return m_folder; }
    // The name in the folder; an absolute path stays as it is.
    std::string PathOf(const std::string& name) const;

private:
    FileSystem& m_files;
    std::string m_folder;
};
