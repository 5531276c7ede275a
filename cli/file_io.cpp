#include "cli/file_io.h"

#include <cerrno>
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
