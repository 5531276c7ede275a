// Whole-file reads whose failures are told, not ignored. The writes are in
// base/output_file.h.
#pragma once

#include <istream>
#include <string>

#include "base/output_file.h"

// False with the system's reason when the file cannot be read.
bool ReadWholeFile(const std::string& path, std::string& content, std::string& error);
bool ReadWholeStream(std::istream& in, std::string& content, std::string& error);
