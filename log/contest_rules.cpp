/*
 * Keeps the contest's band and mode texts in constant tables and answers two kinds of lookup: list
 * membership that ignores letter case, and an exact match that turns a band into its index.
 */
#include "log/contest_rules.h"

#include "base/text.h"

const char* const kContestBands[kBandCount] = {"160m", "80m", "40m", "20m", "15m", "10m"};
const char* const kContestModes[1] = {"SSB"};

CContestRules::CContestRules(const char* const* texts, int count) {
    for (int i = 0; i < count; ++i) m_items.emplace_back(texts[i]);
}

bool CContestRules::Contains(std::string_view text) const {
    for (const std::string& item : m_items) {
        if (EqualsIgnoreCase(item, text)) return true;
    }
    return false;
}

CContestRules MakeValidBands() { return CContestRules(kContestBands, kBandCount); }
CContestRules MakeValidModes() { return CContestRules(kContestModes, 1); }

bool IsOkOmPrefix(std::string_view prefix) { return prefix == "OK" || prefix == "OM"; }

// "20m" gives 2, but "20M" gives -1 although the band list's Contains accepts it.
int ContestBandIndex(std::string_view band) {
    for (int i = 0; i < kBandCount; ++i) {
        if (band == kContestBands[i]) return i;
    }
    return -1;
}
