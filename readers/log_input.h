// Reading a log file or standard input whole, refusing what is no log file
// (a directory, a FIFO, a device) and input beyond a size no contest log
// comes near, so endless input ends with a message instead of taking all
// memory.
#pragma once

#include <cstddef>
#include <string>

// 64 MB: far beyond any log of the contest in either format (an ADIF
// record of a busy logger takes 400 bytes, so 50 000 QSOs, the most a log
// may hold, are 20 MB), so endless input ends here. The readers' QSO limit
// is what keeps the memory small for a real log.
constexpr size_t kMaxLogBytes = size_t{64} << 20;

// False with a reason when the path is no regular file, cannot be opened
// or read, or holds more than maxBytes.
bool ReadLogFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error);
// The same for an open descriptor (standard input: a file, pipe or terminal).
bool ReadLogDescriptor(int fd, size_t maxBytes, std::string& text, std::string& error);
