// Log texts are 8-bit and come in whatever code page the logging program
// used. Reports are UTF-8: a text that already is valid UTF-8 stays as it
// is; any other text is read byte by byte as Windows-1252.
#pragma once

#include <string>
#include <string_view>

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The text as valid UTF-8 (see above). The five bytes Windows-1252 leaves
// unassigned (81 8D 8F 90 9D) become the C1 controls of the same number, as
// Windows itself converts them.
std::string ToUtf8(std::string_view text);

// The text with its control bytes (below 0x20, and 0x7F) written as \xNN,
// for a message or report line that shows a name from outside: it stays
// one line and sends no escape to a terminal.
std::string EscapeControlBytes(std::string_view text);
