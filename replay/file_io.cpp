/*
 * Reads a file or an open stream to its end into one string, replacing what the string held.
 */
#include "replay/file_io.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

bool ReadWholeFile(const std::string& path, std::string& content, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    return ReadWholeStream(in, content, error);
}

bool ReadWholeStream(std::istream& in, std::string& content, std::string& error) {
    // Goes through the stream buffer, so white space is kept, which >> would skip.
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "read error";
        return false;
    }
    return true;
}
