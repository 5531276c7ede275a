// A fresh folder for one benchmark's files, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "stats-bench.XXXXXX").string();
        // With no usable temporary folder from the system, /tmp is used.
        if (ec) pattern = "/tmp/stats-bench.XXXXXX";
        // mkdtemp replaces the X's in place, so the pattern holds the real folder name afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder " + pattern);
        m_path = pattern;
    }
    ~ScratchFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string PathOf(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};
