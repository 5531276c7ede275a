/*
 * Keeps logs in one folder, each file named by the digest the caller gives, so the same bytes sent
 * twice share one file. Open makes the folder and must come before Put. Put writes and syncs a
 * temporary file, then renames it to the digest, so a log appears under its final name only when
 * complete. Get reads by digest, and Sweep clears out files that are no longer wanted and
 * temporary ones left behind.
 */
#include "robot/log_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "replay/file_io.h"

namespace {
// The dot and the hyphen cannot occur in a digest, so a half-written file is never taken for a
// stored log.
const char kPartPrefix[] = ".part-";

// A descriptor closed on every path.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f) : fd(f) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // Closes now, telling a failure (an NFS or full-disk error shows here).
    bool Close() {
        int f = fd;
        // Forgotten before the close, so the destructor does not close the same number again; by
        // then it may belong to another open file.
        fd = -1;
        return ::close(f) == 0;
    }
};

bool Fail(int& errnum, std::string& error, const std::string& what) {
    // Saved first, since the calls below may change errno.
    errnum = errno;
    error = what + ": " + std::strerror(errnum);
    return false;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than asked: if 4 of 10 went out, the loop goes on with the
        // other 6.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}
}  // namespace

// Only lower case passes, so a digest has one file name. With no slash or dot allowed, the name
// cannot lead out of the folder.
bool IsSha256Hex(std::string_view text) {
    if (text.size() != 64) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

LogFiles::LogFiles(std::string folder) : m_folder(std::move(folder)) {}

bool LogFiles::Open(std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    if (ec) {
        error = "cannot make the log folder " + m_folder + ": " + ec.message();
        return false;
    }
    return true;
}

std::string LogFiles::PathOf(const std::string& sha256) const { return m_folder + "/" + sha256; }

bool LogFiles::Put(const std::string& sha256, std::string_view bytes, int& errnum, std::string& error) {
    errnum = 0;
    if (!IsSha256Hex(sha256)) {
        errnum = EINVAL;
        error = "not a digest: " + sha256;
        return false;
    }
    const std::string target = PathOf(sha256);
    struct stat st {};
    // The same bytes are there already, whole: they were synced when stored.
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) == bytes.size()) {
        return true;
    }
    std::string pattern = m_folder + "/" + kPartPrefix + sha256 + "-XXXXXX";
    // mkstemp replaces the X's in place, so it needs a writable buffer ending in a zero; the real
    // name is known only after the call.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    Descriptor file(::mkstemp(name.data()));
    if (file.fd < 0) return Fail(errnum, error, "cannot create a file in " + m_folder);
    const std::string temporary = name.data();
    auto fail = [&](const std::string& what) {
        // Runs before the unlink, which could overwrite the errno to be reported.
        Fail(errnum, error, what);
        ::unlink(temporary.c_str());
        return false;
    };
    if (!WriteAll(file.fd, bytes)) return fail("cannot write " + temporary);
    // Must come before the rename, or after a crash the final name could stand for a file whose
    // bytes never reached the disk.
    if (::fsync(file.fd) != 0) return fail("cannot sync " + temporary);
    // mkstemp makes the file readable by its owner alone; this lets other accounts read it too.
    if (::fchmod(file.fd, 0644) != 0) return fail("cannot set the mode of " + temporary);
    if (!file.Close()) return fail("cannot close " + temporary);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail("cannot move the log to " + target);
    // The move itself is on disk only once the folder is synced.
    Descriptor folder(::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY));
    // On failure the file stays: a row of the same bytes may name it, and
    // the sweep at start takes it when none does.
    if (folder.fd < 0 || ::fsync(folder.fd) != 0) return Fail(errnum, error, "cannot sync the folder " + m_folder);
    return true;
}

bool LogFiles::Get(const std::string& sha256, std::string& bytes, std::string& error) const {
    if (!IsSha256Hex(sha256)) {
        error = "not a digest: " + sha256;
        return false;
    }
    return ReadWholeFile(PathOf(sha256), bytes, error);
}

// Must not run beside Put: it would remove a temporary file still being written, and the rename
// would then fail.
size_t LogFiles::Sweep(const std::set<std::string>& keep) {
    size_t removed = 0;
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty loop, so the result is 0.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, ec)) {
        std::string name = entry.path().filename().string();
        if (IsSha256Hex(name) && keep.count(name)) continue;
        if (!IsSha256Hex(name) && name.rfind(kPartPrefix, 0) != 0) continue;  // no file of ours
        std::error_code removeError;
        if (std::filesystem::remove(entry.path(), removeError)) ++removed;
    }
    return removed;
}
