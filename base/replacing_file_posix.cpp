// The tools' replacement of a user's file, on POSIX systems.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/output_file.h"

namespace {
// The permissions a new file gets from the process's file mode mask.
mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}
}  // namespace

ReplacingFile::ReplacingFile(const std::string& given) : m_target(given) {
    struct stat target {};
    // A device or a pipe (--journal /dev/stdout) holds no earlier file to
    // keep, and must not be replaced by one.
    if (::stat(given.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
        m_file = std::make_unique<OutputFile>(given, OutputFile::Mode::Truncate);
        return;
    }
    // Through a symbolic link the file it names is replaced, not the link.
    // (also one that names no file yet).
    struct stat link {};
    for (int hops = 0; hops < 16 && ::lstat(m_target.c_str(), &link) == 0 && S_ISLNK(link.st_mode); ++hops) {
        std::string named(static_cast<size_t>(link.st_size > 0 ? link.st_size : 4096), '\0');
        ssize_t length = ::readlink(m_target.c_str(), named.data(), named.size());
        if (length <= 0) break;
        named.resize(static_cast<size_t>(length));
        size_t slash = m_target.find_last_of('/');
        m_target = named[0] == '/' || slash == std::string::npos ? named : m_target.substr(0, slash + 1) + named;
    }
    size_t slash = m_target.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string() : m_target.substr(0, slash + 1);
    // A short name of its own: the target's name may already be as long as
    // the system allows.
    std::string temporary = folder + ".okom-score-XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        m_error = std::strerror(errno);
        return;
    }
    m_temporary = temporary;
    struct stat earlier {};
    mode_t mode = ::stat(m_target.c_str(), &earlier) == 0 ? (earlier.st_mode & 07777) : NewFileMode();
    bool ok = ::fchmod(fd, mode) == 0 || (m_error = std::strerror(errno), false);
    ::close(fd);
    if (ok) m_file = std::make_unique<OutputFile>(m_temporary, OutputFile::Mode::Truncate);
}

ReplacingFile::~ReplacingFile() {
    m_file.reset();
    if (!m_temporary.empty()) std::remove(m_temporary.c_str());
}

bool ReplacingFile::Write(const std::string& bytes) { return m_file && m_file->Write(bytes); }

bool ReplacingFile::Commit(std::string& error) {
    bool ok = m_file != nullptr;
    if (ok && !m_file->Close()) {
        m_error = m_file->Error();
        ok = false;
    }
    if (ok && !m_temporary.empty()) {
        if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
            m_error = std::strerror(errno);
            ok = false;
        } else {
            m_temporary.clear();  // it is the target now
        }
    }
    if (!ok) error = m_error.empty() ? "write failed" : m_error;
    return ok;
}

bool ReplaceWholeFile(const std::string& path, const std::string& content, std::string& error) {
    ReplacingFile file(path);
    file.Write(content);
    return file.Commit(error);
}
