// The country file cty.dat: which DXCC entity (or WAE country) a call sign
// belongs to, and on which continent it lies.
//
// cty.dat lists a few WAE countries that are no DXCC entity (Sicily, European
// Turkey, ...), marked with a "*" before their prefix. By default they count
// as the DXCC entity that holds them, keeping their own continent (a QSO with
// TA1 is in Europe); KeepWaeCountries(true) keeps them apart.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct CtyCountry {
    std::string name;
    std::string primaryPrefix;  // as cty.dat gives it, the WAE "*" taken off
    std::string dxccPrefix;     // the DXCC entity's prefix: primaryPrefix, or for a WAE country its entity's
    std::string continent;
};

// The DXCC entity's prefix of a WAE-only country of cty.dat ("IT9" is in
// "I"); empty for a prefix that is not one of them.
std::string DxccEntityOfWaeCountry(std::string_view waePrefix);

// What the host hands the plug-in for a station: its country prefix and
// continent. Empty when no country applies (maritime or aeronautical
// mobile) or the call matches nothing.
struct CallCountry {
    std::string prefix;
    std::string continent;
    std::string name;  // the country's name in the file, for reports
    bool found = false;
};

class CtyDatabase {
public:
    // Reads the whole file; false with a reason naming the line when a
    // country's header or prefix list cannot be read.
    bool Load(std::istream& in, std::string& error);

    // The exact-call entries first (also without the words after the call),
    // then the part of the call that names the location. Before the call a
    // part is a location by its longest prefix (DL/OK1ABC is in Germany).
    // After it a part is a location only when it is a single call-area digit
    // (W1ABC/4 is in the 4th call area of its home country) or, as written,
    // a prefix of the file (OK1ABC/DL); /MM and /AM are in no country, and
    // every other word (/P, /QRP, /LH, /YOTA, ...) says nothing of where.
    CallCountry Lookup(std::string_view call) const;

    // WAE countries as countries of their own instead of their DXCC entity's.
    void KeepWaeCountries(bool keep) { m_keepWae = keep; }

    size_t CountryCount() const { return m_countries.size(); }
    // The file's own version entry (=VER20230502) as YYYYMMDD; "" when it has none.
    const std::string& VersionDate() const { return m_versionDate; }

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
    std::string m_versionDate;
    bool m_keepWae = false;
};
