#include "readers/cty_database.h"

#include <cctype>

#include "base/text.h"

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// Suffixes that say how or where the operator works, not in which country.
bool IsPortableSuffix(std::string_view part) {
    if (part.size() == 1 && std::isalpha(static_cast<unsigned char>(part[0]))) return true;  // /P /M /A /B /J
    for (const char* s : {"MM", "AM", "QRP", "QRPP", "LH", "BCN"}) {
        if (part == s) return true;
    }
    return false;
}

// Maritime and aeronautical mobile stations are in no country.
bool IsMobileOutsideCountries(std::string_view part) { return part == "MM" || part == "AM"; }

bool IsAllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// W1ABC with area 4 is W4; OK1ABC with area 3 is OK3; 2E0ABC with 1 is 2E1.
std::string WithCallArea(std::string_view call, std::string_view area) {
    for (size_t i = 1; i < call.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(call[i]))) return std::string(call.substr(0, i)) + std::string(area);
    }
    return std::string(call);
}

// Takes the override markers off an entry and keeps the continent one:
// (CQ zone) [ITU zone] <lat/lon> {continent} ~time offset~.
std::string StripMarkers(std::string_view token, std::string& continent) {
    std::string plain;
    for (size_t i = 0; i < token.size(); ++i) {
        char c = token[i];
        char close = c == '(' ? ')' : c == '[' ? ']' : c == '<' ? '>' : c == '{' ? '}' : c == '~' ? '~' : 0;
        if (close == 0) {
            plain += c;
            continue;
        }
        size_t end = token.find(close, i + 1);
        if (end == std::string_view::npos) end = token.size();
        if (c == '{') continent = std::string(token.substr(i + 1, end - i - 1));
        i = end;
    }
    return plain;
}

}  // namespace

bool CtyDatabase::Load(std::istream& in, std::string& error) {
    m_countries.clear();
    m_exact.clear();
    m_prefixes.clear();
    m_longestPrefix = 0;

    std::string line;
    int lineNumber = 0;
    bool inList = false;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string_view rest = line;
        if (!inList) {
            if (TrimWhiteSpace(line).empty()) continue;
            std::vector<std::string_view> fields = Split(line, ':');
            if (fields.size() < 9) {
                error = "line " + std::to_string(lineNumber) + ": country header without its 8 fields";
                return false;
            }
            CtyCountry country;
            country.name = TrimWhiteSpace(fields[0]);
            country.continent = TrimWhiteSpace(fields[3]);
            country.primaryPrefix = TrimWhiteSpace(fields[7]);
            // WAE countries are countries of their own in this contest.
            if (!country.primaryPrefix.empty() && country.primaryPrefix[0] == '*') country.primaryPrefix.erase(0, 1);
            if (country.primaryPrefix.empty()) {
                error = "line " + std::to_string(lineNumber) + ": country without a prefix";
                return false;
            }
            m_countries.push_back(std::move(country));
            size_t eighth = 0;
            for (int n = 0; n < 8; ++n) eighth = line.find(':', eighth) + 1;
            rest = std::string_view(line).substr(eighth);
            inList = true;
        }
        size_t end = rest.find(';');
        std::string_view list = rest.substr(0, end);
        for (std::string_view raw : Split(list, ',')) {
            std::string token = TrimWhiteSpace(raw);
            if (token.empty()) continue;
            bool exact = token[0] == '=';
            Entry entry{m_countries.size() - 1, m_countries.back().continent};
            std::string key = ToUpperAscii(StripMarkers(exact ? std::string_view(token).substr(1) : token, entry.continent));
            if (key.empty()) continue;
            if (exact) {
                m_exact.emplace(key, entry);
            } else {
                if (key.size() > m_longestPrefix) m_longestPrefix = key.size();
                m_prefixes.emplace(key, entry);
            }
        }
        if (end != std::string_view::npos) inList = false;
    }
    if (inList) {
        error = "line " + std::to_string(lineNumber) + ": prefix list of " + m_countries.back().name + " not closed by ';'";
        return false;
    }
    if (m_countries.empty()) {
        error = "no countries in the file";
        return false;
    }
    return true;
}

const CtyDatabase::Entry* CtyDatabase::Exact(std::string_view call) const {
    auto it = m_exact.find(std::string(call));
    return it == m_exact.end() ? nullptr : &it->second;
}

const CtyDatabase::Entry* CtyDatabase::LongestPrefix(std::string_view text) const {
    for (size_t n = std::min(text.size(), m_longestPrefix); n > 0; --n) {
        auto it = m_prefixes.find(std::string(text.substr(0, n)));
        if (it != m_prefixes.end()) return &it->second;
    }
    return nullptr;
}

CallCountry CtyDatabase::Result(const Entry* entry) const {
    CallCountry out;
    if (!entry) return out;
    out.prefix = m_countries[entry->country].primaryPrefix;
    out.continent = entry->continent;
    out.found = true;
    return out;
}

CallCountry CtyDatabase::Lookup(std::string_view rawCall) const {
    std::string call = ToUpperAscii(TrimWhiteSpace(rawCall));
    if (const Entry* e = Exact(call)) return Result(e);

    std::vector<std::string_view> parts = Split(call, '/');
    while (parts.size() > 1 && IsPortableSuffix(parts.back())) {
        if (IsMobileOutsideCountries(parts.back())) return CallCountry();
        parts.pop_back();
        std::string shortened(call.data(), parts.back().data() + parts.back().size() - call.data());
        if (const Entry* e = Exact(shortened)) return Result(e);
    }
    if (parts.size() == 1) return Result(LongestPrefix(parts[0]));

    std::string_view left = parts[0], right = parts[1];
    if (IsAllDigits(right)) return Result(LongestPrefix(WithCallArea(left, right)));
    // The shorter part names the location: DL/OK1ABC and OK1ABC/DL are both
    // in Germany. When it matches nothing the other part still might.
    bool rightIsLocation = right.size() < left.size();
    std::string_view location = rightIsLocation ? right : left;
    std::string_view home = rightIsLocation ? left : right;
    if (const Entry* e = LongestPrefix(location)) return Result(e);
    return Result(LongestPrefix(home));
}
