#include "cli/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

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
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    bool written = std::fwrite(content.data(), 1, content.size(), file.get()) == content.size();
    int writeErrno = errno;
    std::FILE* raw = file.release();
    bool closed = std::fclose(raw) == 0;
    if (!written || !closed) {
        error = std::strerror(written ? errno : writeErrno);
        return false;
    }
    return true;
}
