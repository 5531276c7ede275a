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

// Words after a call that say how the station works, not where, though some
// are prefixes in the file too (M is England, B is China).
bool IsOperatingWord(std::string_view part) {
    for (const char* s : {"P", "M", "A", "B", "J", "QRP", "QRPP", "LH", "BCN"}) {
        if (part == s) return true;
    }
    return false;
}

// Maritime and aeronautical mobile stations are in no country.
bool IsMobileOutsideCountries(std::string_view part) { return part == "MM" || part == "AM"; }

// cty.dat's WAE-only countries and the DXCC entity each lies in. The file
// marks them but does not name their entity.
struct WaeCountry {
    const char* prefix;
    const char* dxccPrefix;
};
const WaeCountry kWaeCountries[] = {
    {"IT9", "I"},    // Sicily
    {"IG9", "I"},    // African Italy
    {"TA1", "TA"},   // European Turkey
    {"4U1V", "OE"},  // Vienna International Centre
    {"GM/s", "GM"},  // Shetland Islands
    {"JW/b", "JW"},  // Bear Island
};

// "VER" and eight digits: the file's version entry.
bool IsVersionEntry(std::string_view key) {
    if (key.size() != 11 || key.substr(0, 3) != "VER") return false;
    for (char c : key.substr(3)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// W1ABC with area 4 is W4; OK1ABC with area 3 is OK3; 2E0ABC with 1 is 2E1.
std::string WithCallArea(std::string_view call, std::string_view area) {
    for (size_t i = 1; i < call.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(call[i])))
            return std::string(call.substr(0, i)) + std::string(area);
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

std::string DxccEntityOfWaeCountry(std::string_view waePrefix) {
    for (const WaeCountry& w : kWaeCountries) {
        if (waePrefix == w.prefix) return w.dxccPrefix;
    }
    return std::string();
}

bool CtyDatabase::Load(std::istream& in, std::string& error) {
    m_countries.clear();
    m_exact.clear();
    m_prefixes.clear();
    m_longestPrefix = 0;
    m_versionDate.clear();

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
            country.dxccPrefix = country.primaryPrefix;
            if (!country.primaryPrefix.empty() && country.primaryPrefix[0] == '*') {
                country.primaryPrefix.erase(0, 1);
                std::string entity = DxccEntityOfWaeCountry(country.primaryPrefix);
                // A WAE country this program does not know keeps its own prefix.
                country.dxccPrefix = entity.empty() ? country.primaryPrefix : entity;
            }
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
            std::string key =
                ToUpperAscii(StripMarkers(exact ? std::string_view(token).substr(1) : token, entry.continent));
            if (key.empty()) continue;
            if (exact) {
                if (IsVersionEntry(key)) m_versionDate = key.substr(3);
                m_exact.emplace(key, entry);
            } else {
                if (key.size() > m_longestPrefix) m_longestPrefix = key.size();
                m_prefixes.emplace(key, entry);
            }
        }
        if (end != std::string_view::npos) inList = false;
    }
    if (inList) {
        error =
            "line " + std::to_string(lineNumber) + ": prefix list of " + m_countries.back().name + " not closed by ';'";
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
    const CtyCountry& country = m_countries[entry->country];
    out.prefix = m_keepWae ? country.primaryPrefix : country.dxccPrefix;
    out.continent = entry->continent;
    out.name = m_countries[entry->country].name;
    out.found = true;
    return out;
}

CallCountry CtyDatabase::Lookup(std::string_view rawCall) const {
    std::string call = ToUpperAscii(TrimWhiteSpace(rawCall));
    if (const Entry* e = Exact(call)) return Result(e);

    std::vector<std::string_view> parts = Split(call, '/');
    if (parts.size() == 1) return Result(LongestPrefix(call));
    // The call itself is the longest part (of equal ones the last: in
    // DL/OK1A the location comes first).
    size_t home = 0;
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].size() >= parts[home].size()) home = i;
    }
    // After the call, from the end: the last part that names a location
    // counts; the exact entries are tried without each word passed over.
    const Entry* after = nullptr;
    for (size_t i = parts.size() - 1; i > home && !after; --i) {
        std::string_view part = parts[i];
        if (IsMobileOutsideCountries(part)) return CallCountry();
        if (part.size() == 1 && std::isdigit(static_cast<unsigned char>(part[0]))) {
            after = LongestPrefix(WithCallArea(parts[home], part));
        } else if (!part.empty() && !IsOperatingWord(part)) {
            auto it = m_prefixes.find(std::string(part));
            if (it != m_prefixes.end()) after = &it->second;
        }
        if (after) break;
        std::string shortened(call.data(), parts[i - 1].data() + parts[i - 1].size() - call.data());
        if (const Entry* e = Exact(shortened)) return Result(e);
    }
    if (home > 0 && !parts[home - 1].empty()) {
        if (const Entry* e = LongestPrefix(parts[home - 1])) return Result(e);
    }
    if (after) return Result(after);
    return Result(LongestPrefix(parts[home]));
}
