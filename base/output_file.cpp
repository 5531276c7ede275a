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
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size() || std::fflush(m_file) != 0) {
        m_failed = true;
        m_error = errno;
    }
    return !m_failed;
}

bool OutputFile::Close() {
    std::FILE* file = std::exchange(m_file, nullptr);
    if (!file) return false;
    if (std::fclose(file) != 0 && !m_failed) {
        m_failed = true;
        m_error = errno;
    }
    return !m_failed;
}

std::string OutputFile::Error() const { return m_error ? std::strerror(m_error) : "write failed"; }

ReplaceOutcome ReplaceFileWhole(const std::string& target, const std::string& bytes, const MoveFileOverFn& moveOver) {
    ReplaceOutcome outcome;
    const std::string temporary = target + ".tmp";
    {
        OutputFile file(temporary, OutputFile::Mode::Truncate);
        if (!file.IsOpen()) {
            outcome.notCreated = true;
            outcome.error = file.ErrorCode();
            outcome.reason = file.Error();
            return outcome;
        }
        if (!file.Write(bytes) || !file.Close()) {
            outcome.error = file.ErrorCode();
            outcome.reason = file.Error();
        }
    }
    if (outcome.reason.empty() && moveOver(temporary, target, outcome.reason)) {
        outcome.replaced = true;
        return outcome;
    }
    std::remove(temporary.c_str());
    if (outcome.reason.empty()) outcome.reason = "the file could not be replaced";
    return outcome;
}

bool RenameOver(const std::string& source, const std::string& target, std::string& reason) {
    if (std::rename(source.c_str(), target.c_str()) == 0) return true;
    reason = std::strerror(errno);
    return false;
}
