// Reading a log file or standard input whole, refusing what is no log file
// (a directory, a FIFO, a device) and input beyond a size no contest log
// comes near, so endless input ends with a message instead of taking all
// memory.
#pragma once

#include <cstddef>
#include <string>

// 4 MB: about 50 000 QSO lines, five times the biggest log a station makes
// in the contest. okom-score's peak memory stays within three times the
// log's size and 50 MB up to it (measured in make bench).
constexpr size_t kMaxLogBytes = size_t{4} << 20;

// False with a reason when the path is no regular file, cannot be opened
// or read, or holds more than maxBytes.
bool ReadLogFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error);
// The same for an open descriptor (standard input: a file, pipe or terminal).
bool ReadLogDescriptor(int fd, size_t maxBytes, std::string& text, std::string& error);
