/*
 * Converts between tab-separated script lines and the texts they stand for. SplitScriptLine cuts a
 * line at its tabs and has UnescapeField decode each piece, putting the field's number before any
 * reason for failure. EscapeField does the reverse for output, and what it writes decodes to the
 * same bytes.
 */
#include "host/script_fields.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool UnescapeField(std::string_view raw, ScriptField& out, std::string& error) {
    out.text.clear();
    // Null only if \N is the whole field. The two-character text \N is written \\N, so the two
    // stay distinct.
    out.isNull = raw == "\\N";
    if (out.isNull) return true;
    out.text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c != '\\') {
            out.text += c;
            continue;
        }
        if (i + 1 >= raw.size()) {
            error = "backslash at the end of a field";
            return false;
        }
        char kind = raw[++i];
        switch (kind) {
        case 't': out.text += '\t'; break;
        case 'r': out.text += '\r'; break;
        case 'n': out.text += '\n'; break;
        case '\\': out.text += '\\'; break;
        case 'x': {
            // A digit beyond the end of the field counts as invalid. \x4A gives 4 * 16 + 10 = 74,
            // the letter J.
            int high = i + 1 < raw.size() ? HexDigit(raw[i + 1]) : -1;
            int low = i + 2 < raw.size() ? HexDigit(raw[i + 2]) : -1;
            if (high < 0 || low < 0) {
                error = "\\x needs two hex digits";
                return false;
            }
            out.text += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            // A control character is shown as '?' to keep it out of the message.
            error = std::string("unknown escape \\") + (static_cast<unsigned char>(kind) < 0x20 ? '?' : kind);
            return false;
        }
    }
    return true;
}

bool SplitScriptLine(std::string_view line, std::vector<ScriptField>& fields, std::string& error) {
    fields.clear();
    std::size_t start = 0;
    for (;;) {
        // Tested before adding, so exactly kMaxScriptFields fields still pass.
        if (fields.size() == kMaxScriptFields) {
            error = "more than " + std::to_string(kMaxScriptFields) + " fields";
            return false;
        }
        std::size_t tab = line.find('\t', start);
        std::string_view raw = line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        // Added even when raw is empty: an empty line has one field, and a trailing tab adds an
        // empty last one.
        fields.emplace_back();
        std::string reason;
        if (!UnescapeField(raw, fields.back(), reason)) {
            error = "field " + std::to_string(fields.size()) + ": " + reason;
            return false;
        }
        if (tab == std::string_view::npos) return true;
        start = tab + 1;
    }
}

std::string EscapeField(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, so that bytes from 0x80 up are escaped and both kHex indexes stay within 0 to
        // 15.
        unsigned char b = static_cast<unsigned char>(c);
        switch (c) {
        case '\t': out += "\\t"; continue;
        case '\r': out += "\\r"; continue;
        case '\n': out += "\\n"; continue;
        case '\\': out += "\\\\"; continue;
        default: break;
        }
        if (b < 0x20 || b >= 0x7F) {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 15];
        } else {
            out += c;
        }
    }
    return out;
}

// Writes null the way UnescapeField reads it.
std::string EscapeText(const char* text) { return text ? EscapeField(text) : std::string("\\N"); }

// Blanks before the '#' are allowed; a '#' after other text starts no comment.
bool IsBlankOrComment(std::string_view line) {
    for (char c : line) {
        if (c == ' ' || c == '\t') continue;
        return c == '#';
    }
    return true;
}
