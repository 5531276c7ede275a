// Whole-file reads and writes whose failures are told, not ignored.
#pragma once

#include <istream>
#include <string>

// False with the system's reason when the file cannot be read.
bool ReadWholeFile(const std::string& path, std::string& content, std::string& error);
bool ReadWholeStream(std::istream& in, std::string& content, std::string& error);
// Writes the bytes as they are; false with the reason when the file cannot
// be created or a write or the close fails.
bool WriteWholeFile(const std::string& path, const std::string& content, std::string& error);
// The same into a new file beside the target, moved over it only once it is
// whole: a failed write (a full disk) leaves the earlier file as it was. The
// file gets the earlier file's permissions, or the usual ones for a new file;
// a symbolic link keeps pointing at it. A device or pipe is written directly.
bool ReplaceWholeFile(const std::string& path, const std::string& content, std::string& error);
