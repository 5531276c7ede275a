/*
 * Writes bytes through the C library, keeping the first failure, and builds whole-file writing on
 * that. An OutputFile opens in its constructor, takes writes until one fails, and can still be
 * closed after that. ReplaceFileWhole uses the FileSystem it is given instead, for the write, the
 * move and the removal alike.
 */
#include "base/output_file.h"

#include <cerrno>
#include <cstring>
#include <utility>

OutputFile::OutputFile(const std::string& name, Mode mode) {
    if (name.empty()) return;
    m_file = std::fopen(name.c_str(), mode == Mode::Append ? "ab" : "wb");
    if (!m_file) {
        m_failed = true;
        m_error = errno;
    }
}

OutputFile::~OutputFile() { Close(); }

bool OutputFile::Write(const std::string& bytes) {
    if (!m_file || m_failed) return false;
    // The flush makes a full disk show up at this write and not only at the close.
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size() || std::fflush(m_file) != 0) {
        m_failed = true;
        m_error = errno;
    }
    return !m_failed;
}

bool OutputFile::Close() {
    // The handle is given up first, so a second Close, such as the destructor's, cannot pass it to
    // fclose again.
    std::FILE* file = std::exchange(m_file, nullptr);
    if (!file) return false;
    if (std::fclose(file) != 0 && !m_failed) {
        m_failed = true;
        m_error = errno;
    }
    return !m_failed;
}

std::string OutputFile::Error() const { return m_error ? std::strerror(m_error) : "write failed"; }

ReplaceOutcome ReplaceFileWhole(FileSystem& files, const std::string& target, const std::string& bytes) {
    ReplaceOutcome outcome;
    const std::string temporary = target + ".tmp";
    const FileWrite write = files.WriteFile(temporary, bytes, WriteMode::Create);
    if (write.notOpened) {
        outcome.notCreated = true;
        outcome.error = write.error;
        outcome.reason = write.reason;
        return outcome;
    }
    if (!write.written) {
        outcome.error = write.error;
        outcome.reason = write.reason;
    }
    if (outcome.reason.empty() && files.MoveFileOver(temporary, target, outcome.reason)) {
        outcome.replaced = true;
        return outcome;
    }
    // A failed write and a failed move both end here; a failed create has already returned.
    files.RemoveFile(temporary);
    if (outcome.reason.empty()) outcome.reason = "the file could not be replaced";
    return outcome;
}

bool WriteWholeFile(const std::string& path, const std::string& content, std::string& error) {
    OutputFile file(path, OutputFile::Mode::Truncate);
    if (file.Write(content) && file.Close()) return true;
    error = file.Error();
    return false;
}
