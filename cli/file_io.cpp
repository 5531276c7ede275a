#include "cli/file_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "base/output_file.h"

bool ReadWholeFile(const std::string& path, std::string& content, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    return ReadWholeStream(in, content, error);
}

bool ReadWholeStream(std::istream& in, std::string& content, std::string& error) {
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "read error";
        return false;
    }
    return true;
}

bool WriteWholeFile(const std::string& path, const std::string& content, std::string& error) {
    OutputFile file(path, OutputFile::Mode::Truncate);
    if (file.Write(content) && file.Close()) return true;
    error = file.Error();
    return false;
}

namespace {
// The permissions a new file gets from the process's file mode mask.
mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}
}  // namespace

bool ReplaceWholeFile(const std::string& given, const std::string& content, std::string& error) {
    struct stat target {};
    // A device or a pipe (--journal /dev/stdout) holds no earlier file to
    // keep, and must not be replaced by one.
    if (::stat(given.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) return WriteWholeFile(given, content, error);
    // Through a symbolic link the file it names is replaced, not the link.
    // (also one that names no file yet).
    std::string path = given;
    struct stat link {};
    for (int hops = 0; hops < 16 && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode); ++hops) {
        std::string named(static_cast<size_t>(link.st_size > 0 ? link.st_size : 4096), '\0');
        ssize_t length = ::readlink(path.c_str(), named.data(), named.size());
        if (length <= 0) break;
        named.resize(static_cast<size_t>(length));
        size_t slash = path.find_last_of('/');
        path = named[0] == '/' || slash == std::string::npos ? named : path.substr(0, slash + 1) + named;
    }
    size_t slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    // A short name of its own: the target's name may already be as long as
    // the system allows.
    std::string temporary = folder + ".okom-score-XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat earlier {};
    mode_t mode = ::stat(path.c_str(), &earlier) == 0 ? (earlier.st_mode & 07777) : NewFileMode();
    bool ok = ::fchmod(fd, mode) == 0 || (error = std::strerror(errno), false);
    ::close(fd);
    if (ok) ok = WriteWholeFile(temporary, content, error);
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) std::remove(temporary.c_str());
    return ok;
}
