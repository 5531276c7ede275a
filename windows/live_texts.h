// The live windows' texts in both languages. English texts are plain ASCII;
// Russian ones are code page 1251 bytes, converted explicitly before they are
// shown, so they read right whatever the system's code page is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct LiveTexts {
    // Setup window; a null text keeps the resource's own.
    const char* setupTitle;  // year
    const char* viewLabel;
    const char* okDistrictsBox;
    const char* omDistrictsBox;
    const char* onTopBox;
    // Window titles set by the refresh.
    const char* dxccCountTitle;  // year, band, count
    const char* prevQsoTitle;    // year, call
    const char* noBandTitle;     // year
    const char* okOlTitle;       // year
    const char* omTitle;         // year
};

const LiveTexts& EnglishTexts();
const LiveTexts& RussianTexts();
inline const LiveTexts& TextsFor(bool russian) { return russian ? RussianTexts() : EnglishTexts(); }

// Replaces each "%s" of the pattern by the next argument, in order; a "%s"
// without an argument left becomes empty. Works on any string kind, so the
// pattern and the arguments can be converted apart from each other.
template <typename String>
String FormatPattern(const String& pattern, const std::vector<String>& args) {
    String out;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
            if (next < args.size()) out += args[next];
            ++next;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}
