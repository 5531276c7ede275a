/*
 * Maps between district codes and their indexes, both directions built on first use from the one
 * code list, whose order fixes the indexes. A text is looked up by arithmetic on its three
 * letters, not by search. The lookup is exact, so a raw exchange must go through
 * NormalizeDistrictCode before IsDistrictCode sees it.
 */
#include "log/district_codes.h"

#include <array>
#include <cstdint>
#include <vector>

#include "base/text.h"

// clang-format off
const char* const g_DistrictCodes[kDistrictCount] = {
    // Czech OK/OL districts
    "APA", "APB", "APC", "APD", "APE", "APF", "APG", "APH", "API", "APJ", "BBE", "BBN", "BKD",
    "BKO", "BKH", "BMB", "BME", "BNY", "BPB", "BPV", "BPZ", "BRA", "CBU", "CCK", "CJH", "CPE",
    "CPI", "CPR", "CST", "CTA", "DDO", "DCH", "DKL", "DKV", "DPJ", "DPM", "DPS", "DRO", "DSO",
    "DTA", "ECH", "ECL", "EDE", "EJA", "ELI", "ELO", "ELT", "EMO", "ETE", "EUL", "FCR", "FJI",
    "FHB", "FHK", "FNA", "FPA", "FRK", "FSE", "FSV", "FTR", "FUO", "GBL", "GBM", "GBR", "GBV",
    "GJI", "GHO", "GKR", "GPR", "GTR", "GUH", "GYV", "GZL", "GZN", "GZS", "HBR", "HFM", "HJE",
    "HKA", "HNJ", "HOL", "HOP", "HOS", "HPR", "HSU", "HVS",
    // Slovak OM districts
    "BAA", "BAB", "BAC", "BAD", "BAE", "MAL", "PEZ", "SEN", "DST", "GAL", "HLO", "PIE", "SEA",
    "SKA", "TRN", "BAN", "ILA", "MYJ", "NMV", "PAR", "PBY", "PRI", "PUC", "TNC", "KOM", "LVC",
    "NIT", "NZA", "SAL", "TOP", "ZMO", "BYT", "CAD", "DKU", "KNM", "LMI", "MAR", "NAM", "RUZ",
    "TTE", "TVR", "ZIL", "BBY", "BRE", "BST", "DET", "KRU", "LUC", "POL", "REV", "RSO", "VKR",
    "ZAR", "ZIH", "ZVO", "KEA", "KEB", "KEC", "KED", "KEO", "GEL", "MIC", "ROZ", "SOB", "SNV",
    "TRE", "BAR", "HUM", "KEZ", "LEV", "MED", "POP", "PRE", "SAB", "SLU", "SNI", "STR", "SVI",
    "VRT",
};
// clang-format on

bool IsDistrictCode(std::string_view code) { return DistrictIndexOf(code) >= 0; }

// An exchange received as " apa " becomes "APA", which the lookup then finds at index 0.
std::string NormalizeDistrictCode(std::string_view exchange) { return TrimWhiteSpace(ToUpperAscii(exchange)); }

// The index must be 0 to 164, so the -1 that DistrictIndexOf gives for an unknown text has to be
// handled before calling this.
std::string_view DistrictCode(int index) {
    static const std::array<std::string_view, kDistrictCount> views = [] {
        std::array<std::string_view, kDistrictCount> v;
        for (int i = 0; i < kDistrictCount; ++i) v[static_cast<size_t>(i)] = g_DistrictCodes[i];
        return v;
    }();
    return views[static_cast<size_t>(index)];
}

int DistrictIndexOf(std::string_view code) {
    // Every code is three capital letters: a table of all 26^3 such texts,
    // built once, answers in one read. The intake asks for every OK and OM
    // QSO, the log again for every record it keeps.
    static const std::vector<int16_t> indexOfKey = [] {
        std::vector<int16_t> table(26 * 26 * 26, -1);
        for (int i = 0; i < kDistrictCount; ++i) {
            const char* c = g_DistrictCodes[i];
            // The letters are read as a base-26 number: "APA" is (0 * 26 + 15) * 26 + 0 = 390, so
            // slot 390 holds index 0. Slots that no code claims keep their -1.
            table[static_cast<size_t>(((c[0] - 'A') * 26 + (c[1] - 'A')) * 26 + (c[2] - 'A'))] =
                static_cast<int16_t>(i);
        }
        return table;
    }();
    // This test and the letter test below keep the key within 0 to 17575, the table's bounds. A
    // serial number such as "001" is turned away at its first digit.
    if (code.size() != 3) return -1;
    int key = 0;
    for (char c : code) {
        if (c < 'A' || c > 'Z') return -1;
        key = key * 26 + (c - 'A');
    }
    return indexOfKey[static_cast<size_t>(key)];
}
