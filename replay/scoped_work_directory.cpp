/*
 * Creates a uniquely named temporary directory, enters it, and undoes both on destruction. The
 * current directory belongs to the whole process, so relative paths in other threads move with it.
 */
#include "replay/scoped_work_directory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

ScopedWorkDirectory::ScopedWorkDirectory() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "okom-score.XXXXXX").string();
    // mkdtemp overwrites the X's in place and needs a writable, NUL-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) {
        m_error = "cannot create a work directory in " + base.string() + ": " + std::strerror(errno);
        return;
    }
    // Recorded before the change of directory, so the destructor removes it even if that fails.
    m_path = name.data();
    m_previous = std::filesystem::current_path(ec).string();
    if (!ec) std::filesystem::current_path(m_path, ec);
    if (ec) {
        m_error = "cannot change into " + m_path + ": " + ec.message();
        return;
    }
    m_entered = true;
}

ScopedWorkDirectory::~ScopedWorkDirectory() {
    std::error_code ec;
    if (m_entered) std::filesystem::current_path(m_previous, ec);
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
}
