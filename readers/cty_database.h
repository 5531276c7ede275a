// The country file cty.dat: which DXCC entity (or WAE country) a call sign
// belongs to, and on which continent it lies.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct CtyCountry {
    std::string name;
    std::string primaryPrefix;  // as cty.dat gives it, the WAE "*" taken off
    std::string continent;
};

// What the host hands the plug-in for a station: its country prefix and
// continent. Empty when no country applies (maritime or aeronautical
// mobile) or the call matches nothing.
struct CallCountry {
    std::string prefix;
    std::string continent;
    bool found = false;
};

class CtyDatabase {
public:
    // Reads the whole file; false with a reason naming the line when a
    // country's header or prefix list cannot be read.
    bool Load(std::istream& in, std::string& error);

    // The exact-call entries first (also with the portable suffix), then the
    // longest matching prefix of the part of the call that names the
    // location: DL/OK1ABC is in Germany, OK1ABC/P in the Czech Republic,
    // W1ABC/4 in the 4th call area of its home country.
    CallCountry Lookup(std::string_view call) const;

    size_t CountryCount() const { return m_countries.size(); }

private:
    struct Entry {
        size_t country;
        std::string continent;  // the country's, or the entry's {..} override
    };
    const Entry* LongestPrefix(std::string_view text) const;
    const Entry* Exact(std::string_view call) const;
    CallCountry Result(const Entry* entry) const;

    std::vector<CtyCountry> m_countries;
    std::unordered_map<std::string, Entry> m_exact;
    std::unordered_map<std::string, Entry> m_prefixes;
    size_t m_longestPrefix = 0;
};
