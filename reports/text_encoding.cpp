/*
 * Turns 8-bit text into UTF-8 and makes control bytes visible. ToUtf8 first asks IsValidUtf8 and
 * copies a text that passes; otherwise each byte from 0x80 up becomes a code point, by the table
 * or by its own number, and AppendCodePoint encodes it. EscapeControlBytes stands apart: it passes
 * bytes from 0x80 up unchanged.
 */
#include "reports/text_encoding.h"

#include <cstdint>

namespace {

// Windows-1252 0x80..0x9F; the rest of 0xA0..0xFF is Latin-1.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes are the longest form needed, as the table's highest entry is 0x2122. For example
// 0x20AC is written as E2 82 AC.
void AppendCodePoint(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        uint32_t cp, lowest;
        // C0 and C1 could only begin overlong forms, and 80 to BF only continue a character, so
        // none of them may lead.
        if (b >= 0xC2 && b <= 0xDF)
            length = 2, cp = b & 0x1F, lowest = 0x80;
        else if (b >= 0xE0 && b <= 0xEF)
            length = 3, cp = b & 0x0F, lowest = 0x800;
        else if (b >= 0xF0 && b <= 0xF4)
            length = 4, cp = b & 0x07, lowest = 0x10000;
        else
            return false;
        // A character cut off at the end is invalid; this also keeps text[i + k] below inside the
        // text.
        if (n - i < length) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // E0 80 80 has the right shape but yields 0, under its lowest of 0x800: an overlong form.
        if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::string ToUtf8(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out += c;
        else
            AppendCodePoint(out, b < 0xA0 ? kCp1252High[b - 0x80] : b);
    }
    return out;
}

std::string EscapeControlBytes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}
