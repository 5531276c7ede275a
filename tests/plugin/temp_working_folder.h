// A fresh folder that is the current directory for one test: the journal and
// the host's ini file live in the current directory, as they do in the host.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

class TempWorkingFolder {
public:
    TempWorkingFolder() : m_previous(std::filesystem::current_path()) {
        char pattern[] = "/tmp/stats-test-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
        m_path = pattern;
        std::filesystem::current_path(m_path);
    }
    ~TempWorkingFolder() {
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TempWorkingFolder(const TempWorkingFolder&) = delete;
    TempWorkingFolder& operator=(const TempWorkingFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    bool Empty() const { return std::filesystem::is_empty(m_path); }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

inline std::string ReadBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}
