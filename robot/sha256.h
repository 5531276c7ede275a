// The SHA-256 digest a stored log is named by and its receipt shows.
#pragma once

#include <string>
#include <string_view>

// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

// Random bytes from the system, as letters and digits that read aloud
// without doubt (no 0/O, 1/I/L): receipt ids, session and CSRF tokens.
std::string RandomToken(size_t characters);
