#include "cli/check/output_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

std::string Reason(int error) { return std::strerror(error); }

// What stands under a name that is no regular file, link or (for ubn/)
// folder, as a message says it.
const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "a regular file";
}

// Removes a name of the folder and, when it is a folder, everything in it,
// without following any link: a link is removed itself.
bool RemoveTree(int parent, const char* name) {
    if (unlinkat(parent, name, 0) == 0 || errno == ENOENT) return true;
    if (errno != EISDIR && errno != EPERM) return false;
    int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return false;
    }
    bool ok = true;
    while (dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        ok = RemoveTree(fd, entry->d_name) && ok;
    }
    closedir(dir);
    return unlinkat(parent, name, AT_REMOVEDIR) == 0 && ok;
}

// The name's mode when something stands under it (not following a link);
// false when nothing does.
bool Existing(int parent, const std::string& name, mode_t& mode) {
    struct stat st {};
    if (fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    mode = st.st_mode;
    return true;
}

bool WriteAll(int fd, const char* bytes, size_t size, int& error) {
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            return false;
        }
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

OutputFolder::~OutputFolder() {
    if (m_fd >= 0) close(m_fd);  // also lets go of the lock
}

bool OutputFolder::Open(const std::string& path, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        error = "cannot create " + path + ": " + ec.message();
        return false;
    }
    m_path = std::filesystem::absolute(path, ec).string();
    m_fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
        error = "cannot open " + path + ": " + Reason(errno);
        return false;
    }
    if (flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK ? path + " is being written by another okom-check run: run again when it has ended"
                                     : "cannot lock " + path + ": " + Reason(errno);
        return false;
    }
    return true;
}

FolderFile::FolderFile(int parent, const std::string& name, const std::string& shownPath)
    : m_parent(parent), m_name(name), m_temporary("." + name + ".new"), m_shown(shownPath) {
    mode_t mode = 0;
    mode_t keep = 0666;
    if (Existing(parent, name, mode)) {
        if (!S_ISREG(mode) && !S_ISLNK(mode)) {
            m_error = std::string("it is ") + KindOf(mode) + ", not a regular file (remove it)";
            return;
        }
        if (S_ISREG(mode)) keep = mode & 07777;
    }
    // A temporary left by a run that crashed, or a link planted under its
    // name, goes first; O_EXCL then never opens anything but a new file.
    RemoveTree(parent, m_temporary.c_str());
    m_fd = openat(parent, m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        m_error = Reason(errno);
        return;
    }
    m_created = true;
    if (keep != 0666) fchmod(m_fd, keep);
}

FolderFile::~FolderFile() {
    if (m_fd >= 0) close(m_fd);
    if (m_created && !m_committed) unlinkat(m_parent, m_temporary.c_str(), 0);
}

bool FolderFile::Write(const std::string& bytes) {
    if (m_fd < 0 || !m_error.empty()) return false;
    int error = 0;
    if (WriteAll(m_fd, bytes.data(), bytes.size(), error)) return true;
    m_error = Reason(error);
    return false;
}

bool FolderFile::Commit(std::string& error) {
    if (m_error.empty() && m_fd >= 0) {
        int fd = m_fd;
        m_fd = -1;
        if (close(fd) != 0) m_error = Reason(errno);
    }
    // renameat replaces whatever name stands there, a link itself included.
    if (m_error.empty() && renameat(m_parent, m_temporary.c_str(), m_parent, m_name.c_str()) != 0)
        m_error = Reason(errno);
    if (!m_error.empty()) {
        error = "cannot write " + m_shown + ": " + m_error;
        return false;
    }
    m_committed = true;
    return true;
}

bool WriteFolderFile(int parent, const std::string& name, const std::string& shownPath, const std::string& bytes,
                     std::string& error) {
    FolderFile file(parent, name, shownPath);
    file.Write(bytes);
    return file.Commit(error);
}

ReplacingFolder::ReplacingFolder(int parent, const std::string& name, const std::string& shownPath)
    : m_parent(parent), m_name(name), m_temporary("." + name + ".new"), m_shown(shownPath) {
    mode_t mode = 0;
    if (Existing(parent, name, mode) && !S_ISDIR(mode) && !S_ISLNK(mode)) {
        m_error = "cannot write " + m_shown + ": it is " + KindOf(mode) + ", not a folder (remove it)";
        return;
    }
    RemoveTree(parent, m_temporary.c_str());
    if (mkdirat(parent, m_temporary.c_str(), 0777) != 0 ||
        (m_fd = openat(parent, m_temporary.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) < 0) {
        m_error = "cannot create " + m_shown + ": " + Reason(errno);
    }
}

ReplacingFolder::~ReplacingFolder() {
    if (m_fd >= 0) close(m_fd);
    // After a commit this is the earlier folder, swapped out.
    if (m_fd >= 0 || m_committed) RemoveTree(m_parent, m_temporary.c_str());
}

bool ReplacingFolder::Ok(std::string& error) const {
    if (m_error.empty()) return true;
    error = m_error;
    return false;
}

bool ReplacingFolder::Write(const std::string& file, const std::string& bytes, std::string& error) {
    if (m_fd < 0) return Ok(error);
    const std::string shown = m_shown + "/" + file;
    int fd = openat(m_fd, file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = "cannot write " + shown + ": " + Reason(errno);
        return false;
    }
    int reason = 0;
    bool ok = WriteAll(fd, bytes.data(), bytes.size(), reason);
    if (close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (!ok) error = "cannot write " + shown + ": " + Reason(reason);
    return ok;
}

bool ReplacingFolder::Commit(std::string& error) {
    if (m_fd < 0) return Ok(error);
    close(m_fd);
    m_fd = -1;
    mode_t mode = 0;
    bool swapped = false;
    if (Existing(m_parent, m_name, mode)) {
        // One step: the new folder and the earlier one (or a link planted
        // under the name) trade places, and the earlier one is removed.
        swapped = renameat2(m_parent, m_temporary.c_str(), m_parent, m_name.c_str(), RENAME_EXCHANGE) == 0;
        if (!swapped && errno != EINVAL && errno != ENOSYS) {
            error = "cannot replace " + m_shown + ": " + Reason(errno);
            RemoveTree(m_parent, m_temporary.c_str());
            return false;
        }
        if (!swapped) {
            // A file system without the exchange: the earlier folder goes
            // aside first, for the moment between the two moves.
            const std::string aside = "." + m_name + ".old";
            RemoveTree(m_parent, aside.c_str());
            if (renameat(m_parent, m_name.c_str(), m_parent, aside.c_str()) != 0 ||
                renameat(m_parent, m_temporary.c_str(), m_parent, m_name.c_str()) != 0) {
                error = "cannot replace " + m_shown + ": " + Reason(errno);
                renameat(m_parent, aside.c_str(), m_parent, m_name.c_str());
                RemoveTree(m_parent, m_temporary.c_str());
                return false;
            }
            RemoveTree(m_parent, aside.c_str());
            return true;
        }
    } else if (renameat(m_parent, m_temporary.c_str(), m_parent, m_name.c_str()) != 0) {
        error = "cannot create " + m_shown + ": " + Reason(errno);
        RemoveTree(m_parent, m_temporary.c_str());
        return false;
    }
    m_committed = swapped;
    return true;
}
