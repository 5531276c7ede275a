/*
 * Finds and edits one key's line in a settings text by byte offsets, without parsing the text into
 * a structure of its own. FindStoredIniValue and WithIniValue both locate the section first and
 * then look for the key inside its span, so reading and editing agree on which line counts. Both
 * deal in the stored form of a value: StoredIniValue makes it before an edit, and IniValueAsRead
 * undoes it after a lookup.
 */
#include "base/ini_text.h"

#include "base/text.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsQuote(char c) { return c == '"' || c == '\''; }

// One line of the text: [begin, end) without its line end, next = start of
// the following line.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    size_t next = 0;
};

// For "ab\r\ncd" and begin 0 this gives end 2 and next 4. A last line without a line feed gets
// next equal to the text's size, which ends the loops that step from next to next.
Line LineAt(std::string_view text, size_t begin) {
    Line line;
    line.begin = begin;
    size_t lf = text.find('\n', begin);
    line.next = lf == std::string_view::npos ? text.size() : lf + 1;
    line.end = lf == std::string_view::npos ? text.size() : lf;
    if (line.end > begin && text[line.end - 1] == '\r') --line.end;
    return line;
}

// The section's name when the line is a section header.
bool SectionHeader(std::string_view line, std::string& name) {
    // A text editor may have put a UTF-8 byte-order mark before the first.
    if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    const std::string trimmed = TrimWhiteSpace(line);
    if (trimmed.empty() || trimmed.front() != '[') return false;
    // The last bracket closes the name, so "[a]b]" names "a]b"; without one, the rest of the line
    // is the name.
    const size_t close = trimmed.rfind(']');
    name = TrimWhiteSpace(
        std::string_view(trimmed).substr(1, close == std::string::npos || close == 0 ? std::string::npos : close - 1));
    return true;
}

// Where a section's lines lie: from the line after its header to the next
// header (or the end). found is false when the text has no such section.
struct SectionSpan {
    bool found = false;
    size_t bodyBegin = 0;
    size_t bodyEnd = 0;
};

SectionSpan FindSection(std::string_view text, std::string_view section) {
    SectionSpan span;
    std::string name;
    for (size_t at = 0; at < text.size();) {
        const Line line = LineAt(text, at);
        if (SectionHeader(text.substr(line.begin, line.end - line.begin), name)) {
            // A header of whatever name ends the section, even a repeat of its own, so a second
            // section of that name is not searched.
            if (span.found) {
                span.bodyEnd = line.begin;
                return span;
            }
            if (EqualsIgnoreCase(name, TrimWhiteSpace(section))) {
                span.found = true;
                span.bodyBegin = line.next;
            }
        }
        at = line.next;
    }
    span.bodyEnd = text.size();
    return span;
}

// The key's line within the section, if any.
bool FindKeyLine(std::string_view text, const SectionSpan& span, std::string_view key, Line& found) {
    const std::string wanted = TrimWhiteSpace(key);
    for (size_t at = span.bodyBegin; at < span.bodyEnd;) {
        const Line line = LineAt(text, at);
        const std::string_view body = text.substr(line.begin, line.end - line.begin);
        const size_t equals = body.find('=');
        // The first '=' splits the line, so the value may hold more of them. When a key is
        // repeated, its first line wins.
        if (equals != std::string_view::npos && EqualsIgnoreCase(TrimWhiteSpace(body.substr(0, equals)), wanted)) {
            found = line;
            return true;
        }
        at = line.next;
    }
    return false;
}

std::string KeyLine(std::string_view key, std::string_view stored) {
    std::string line(TrimWhiteSpace(key));
    line += '=';
    line += stored;
    line += "\r\n";
    return line;
}

}  // namespace

std::string StoredIniValue(std::string_view value) {
    if (value.empty()) return std::string();
    const bool altered =
        IsBlank(value.front()) || IsBlank(value.back()) || IsQuote(value.front()) || IsQuote(value.back());
    if (!altered) return std::string(value);
    // The value "a" with its own quotes is stored as ""a"", and reading drops just the outer pair.
    std::string stored = "\"";
    stored += value;
    stored += '"';
    return stored;
}

std::string IniValueAsRead(std::string_view stored) {
    // A lone quote is both front and back, so the size check keeps it as a value and keeps size -
    // 2 from wrapping round.
    if (stored.size() >= 2 && IsQuote(stored.front()) && stored.back() == stored.front()) {
        return std::string(stored.substr(1, stored.size() - 2));
    }
    return std::string(stored);
}

bool FindStoredIniValue(std::string_view text, std::string_view section, std::string_view key, std::string& stored) {
    const SectionSpan span = FindSection(text, section);
    Line line;
    if (!span.found || !FindKeyLine(text, span, key, line)) return false;
    const std::string_view body = text.substr(line.begin, line.end - line.begin);
    // FindKeyLine accepts only lines with '=', so this find succeeds.
    stored = TrimWhiteSpace(body.substr(body.find('=') + 1));
    return true;
}

std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view stored) {
    const SectionSpan span = FindSection(text, section);
    std::string out;
    Line line;
    if (span.found && FindKeyLine(text, span, key, line)) {
        // The line's own key spelling and line end stay.
        const std::string_view body = text.substr(line.begin, line.end - line.begin);
        out.append(text.substr(0, line.begin));
        // Blanks around the key are dropped: " call = a" set to b becomes "call=b".
        out.append(TrimWhiteSpace(body.substr(0, body.find('='))));
        out += '=';
        out.append(stored);
        out.append(text.substr(line.end));
        return out;
    }
    if (span.found) {
        // After the section's last line that is not blank.
        size_t insertAt = span.bodyBegin;
        // Blank lines before the next header stay below the new key. In a section with nothing but
        // blank lines the key goes right under the header.
        for (size_t at = span.bodyBegin; at < span.bodyEnd;) {
            const Line l = LineAt(text, at);
            if (!TrimWhiteSpace(text.substr(l.begin, l.end - l.begin)).empty()) insertAt = l.next;
            at = l.next;
        }
        out.append(text.substr(0, insertAt));
        // Only a last line of the text can lack its line end; without this the new key would run
        // on from it.
        if (!out.empty() && out.back() != '\n') out += "\r\n";
        out += KeyLine(key, stored);
        out.append(text.substr(insertAt));
        return out;
    }
    out.append(text);
    if (!out.empty() && out.back() != '\n') out += "\r\n";
    out += '[';
    out += TrimWhiteSpace(section);
    out += "]\r\n";
    out += KeyLine(key, stored);
    return out;
}
