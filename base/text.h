// Small text helpers over 8-bit strings in the host's ANSI code page.
// Letter case is folded for ASCII letters only, as the host's own checks do.
#pragma once

#include <string>
#include <string_view>

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ToUpperAscii(std::string_view text);
// Does the text hold the needle, ignoring ASCII letter case?
bool ContainsIgnoreCase(std::string_view text, std::string_view needle);
// Drops leading and trailing blanks, tabs, CR, LF, VT and FF.
std::string TrimWhiteSpace(std::string_view text);
// A null pointer from the host is an empty text.
inline std::string FromHost(const char* text) { return text ? std::string(text) : std::string(); }
// The text with & < > " (and ' when asked) as HTML entities, so that a text
// from a log can never change a page's markup. Bytes are kept as they are.
std::string EscapeHtml(std::string_view text, bool apostrophe);
// printf into a string, of any length.
#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
std::string
FormatText(const char* format, ...);
// The same, appended to a string.
#if defined(__GNUC__)
__attribute__((format(printf, 2, 3)))
#endif
void AppendFormat(std::string& out, const char* format, ...);

// Decimal conversion of the C library's atoi: leading white space, an
// optional sign and digits; anything else stops it; no digits gives 0.
// Values beyond 32 bits saturate instead of overflowing.
int ParseAtoi(std::string_view text);
