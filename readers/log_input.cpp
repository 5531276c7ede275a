/*
 * Reads a whole log into a string, never keeping more than the caller's limit. ReadLogFile opens
 * the path, checks what kind of file it got and passes the descriptor to ReadLogDescriptor, which
 * does the reading for both and leaves closing to its caller. The limit is tested on the size the
 * system reports and again on the bytes that arrive, since a pipe reports no such size and a file
 * may grow meanwhile.
 */
#include "readers/log_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
std::string TooBig(size_t maxBytes) {
    return "larger than " + std::to_string(maxBytes >> 20) + " MB, the most a log may hold";
}

// Closes the descriptor on every path.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};
}  // namespace

bool ReadLogDescriptor(int fd, size_t maxBytes, std::string& text, std::string& error) {
    text.clear();
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0) {
        if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
            error = TooBig(maxBytes);
            return false;
        }
        text.reserve(static_cast<size_t>(info.st_size));
    }
    char chunk[65536];
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            // A signal came before any byte was read: nothing is lost by trying again.
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            text.clear();
            return false;
        }
        if (got == 0) return true;
        // Tested before the append, so a log of exactly maxBytes is still accepted.
        if (text.size() + static_cast<size_t>(got) > maxBytes) {
            error = TooBig(maxBytes);
            text.clear();
            // clear() alone would keep the large buffer allocated.
            text.shrink_to_fit();
            return false;
        }
        text.append(chunk, static_cast<size_t>(got));
    }
}

bool ReadLogFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error) {
    // Opened without blocking: opening a FIFO with no writer would wait.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the file read.
    if (::fstat(file.fd, &info) != 0) {
        error = std::strerror(errno);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = "it is a directory";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "it is no regular file (give - to read standard input)";
        return false;
    }
    int flags = ::fcntl(file.fd, F_GETFL);
    if (flags >= 0) ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK);
    return ReadLogDescriptor(file.fd, maxBytes, text, error);
}
