#include "crosscheck/overrides.h"

#include <cstdlib>

#include "base/text.h"

namespace {

// One CSV record's fields: quoted fields may hold commas and doubled quotes.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                out.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                out.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

}  // namespace

bool ParseOverrides(const std::string& text, std::vector<OverrideRow>& rows, std::string& error) {
    rows.clear();
    size_t from = 0;
    for (int number = 1; from < text.size(); ++number) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(from, end - from);
        from = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (TrimWhiteSpace(line).empty()) continue;
        std::vector<std::string> f = Fields(line);
        for (std::string& x : f) x = TrimWhiteSpace(x);
        if (number == 1 && ToUpperAscii(f[0]) == "FILE") continue;  // the heading
        auto bad = [&](const std::string& what) {
            error = "line " + std::to_string(number) + ": " + what + " (give file,line,keep or remove,reason)";
            return false;
        };
        if (f.size() < 3) return bad("too few fields");
        char* stop = nullptr;
        long n = std::strtol(f[1].c_str(), &stop, 10);
        if (f[1].empty() || *stop != '\0' || n < 1 || n > 100000000) return bad("\"" + f[1] + "\" is no line number");
        std::string action = ToUpperAscii(f[2]);
        if (action != "KEEP" && action != "REMOVE") return bad("\"" + f[2] + "\" is neither keep nor remove");
        OverrideRow r;
        r.row = number;
        r.file = f[0];
        r.line = static_cast<int>(n);
        r.remove = action == "REMOVE";
        for (size_t k = 3; k < f.size(); ++k) r.reason += (k > 3 ? "," : "") + f[k];
        rows.push_back(r);
    }
    return true;
}
