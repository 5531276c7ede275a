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

bool ReplaceWholeFile(const std::string& path, const std::string& content, std::string& error) {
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
