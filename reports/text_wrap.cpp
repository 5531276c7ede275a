/*
 * Collects words in a line buffer and flushes it before a word that would pass 78 bytes; no words
 * still give one line.
 */
#include "reports/text_wrap.h"

void AppendWrapped(std::string& out, const std::string& indent, const std::vector<std::string_view>& words) {
    std::string line = indent;
    for (std::string_view w : words) {
        if (line.size() > indent.size() && line.size() + 1 + w.size() > 78) {
            out += line + "\n";
            line = indent;
        }
        if (line.size() > indent.size()) line += ' ';
        line += w;
    }
    out += line + "\n";
}
