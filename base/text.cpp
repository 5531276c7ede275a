/*
 * Compares, trims, parses, formats and escapes text. Comparing, trimming and parsing test ASCII
 * codes directly, so the locale has no effect on them and the bytes of UTF-8 letters are left
 * alone. Both formatting functions pass their arguments to AppendFormatV, which adds to the end of
 * the string it is given.
 */
#include "base/text.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>

namespace {
char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    }
    return true;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view needle) {
    auto same = [](char a, char b) { return FoldAscii(a) == FoldAscii(b); };
    // An empty needle is found in every text but an empty one, where begin and end are the same.
    return std::search(text.begin(), text.end(), needle.begin(), needle.end(), same) != text.end();
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = FoldAscii(c);
    return out;
}

std::string TrimWhiteSpace(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsWhite(text[begin])) ++begin;
    while (end > begin && IsWhite(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

int ParseAtoi(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsWhite(text[i])) ++i;
    bool negative = false;
    // One sign is taken; in "--5" the second stops the digit loop at once and the result is 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping after each digit keeps the next product within long long, however many digits
        // follow. The cap is one above INT_MAX so that "-2147483648" comes out exact, while
        // "2147483648" is cut to 2147483647 below.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    return static_cast<int>(value);
}

namespace {
void AppendFormatV(std::string& out, const char* format, va_list args) {
    // Nearly every text fits a small buffer: one pass of printf then.
    char small[256];
    va_list copy;
    // vsnprintf uses up the list it is given, so the first pass works on a copy and args stays
    // fresh for a second.
    va_copy(copy, args);
    const int length = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (length <= 0) return;
    // The length leaves out the terminator: 255 characters still fit, 256 need the second pass.
    if (static_cast<size_t>(length) < sizeof small) {
        out.append(small, static_cast<size_t>(length));
        return;
    }
    const size_t at = out.size();
    // The extra byte is for the terminator that vsnprintf writes; the last resize takes it off
    // again.
    out.resize(at + static_cast<size_t>(length) + 1);
    std::vsnprintf(&out[at], static_cast<size_t>(length) + 1, format, args);
    out.resize(at + static_cast<size_t>(length));
}
}  // namespace

std::string FormatText(const char* format, ...) {
    std::string out;
    va_list args;
    va_start(args, format);
    AppendFormatV(out, format, args);
    va_end(args);
    return out;
}

void AppendFormat(std::string& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    AppendFormatV(out, format, args);
    va_end(args);
}

std::string EscapeHtml(std::string_view text, bool apostrophe) {
    std::string out;
    out.reserve(text.size());
    // Each character is looked at once, so text that is already escaped is escaped again: "&lt;"
    // becomes "&amp;lt;".
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'':
            if (apostrophe) {
                out += "&#39;";
                break;
            }
            [[fallthrough]];
        default: out += c;
        }
    }
    return out;
}
