/*
 * Reads, writes and removes files through the C library, and places names in the work folder. A
 * write goes through an OutputFile, whose kept failure fills the outcome's error and reason. The
 * file calls use a path just as given; only PathOf joins a name to the folder.
 */
#include "base/file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/output_file.h"

FileRead StdioFileSystem::ReadFile(const std::string& path, std::string& bytes, std::string& reason) {
    bytes.clear();
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        if (errno == ENOENT) return FileRead::Absent;
        reason = std::strerror(errno);
        return FileRead::Failed;
    }
    char block[1 << 16];
    for (;;) {
        const size_t got = std::fread(block, 1, sizeof block, file.get());
        bytes.append(block, got);
        // A short count means the end or an error, told apart by ferror below; a file of exactly
        // 65536 bytes takes a second read that returns 0.
        if (got < sizeof block) break;
    }
    if (std::ferror(file.get())) {
        reason = std::strerror(errno);
        return FileRead::Failed;
    }
    return FileRead::Read;
}

FileWrite StdioFileSystem::WriteFile(const std::string& path, const std::string& bytes, WriteMode mode) {
    FileWrite outcome;
    OutputFile file(path, mode == WriteMode::Append ? OutputFile::Mode::Append : OutputFile::Mode::Truncate);
    if (!file.IsOpen()) {
        outcome.notOpened = true;
    } else if (file.Write(bytes) && file.Close()) {
        outcome.written = true;
        return outcome;
    }
    // An empty path is never tried, so it arrives here with notOpened set, error 0 and the reason
    // "write failed".
    outcome.error = file.ErrorCode();
    outcome.reason = file.Error();
    return outcome;
}

void StdioFileSystem::RemoveFile(const std::string& path) { std::remove(path.c_str()); }

std::string WorkFolder::PathOf(const std::string& name) const {
    if (m_folder.empty()) return name;
    const bool absolute =
        (!name.empty() && (name[0] == '/' || name[0] == '\\')) || (name.size() >= 2 && name[1] == ':');
    if (absolute) return name;
    const char last = m_folder.back();
    return last == '/' || last == '\\' ? m_folder + name : m_folder + "/" + name;
}
