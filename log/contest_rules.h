// The contest's bands and modes: lists whose Contains ignores letter case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CContestRules {
public:
    CContestRules(const char* const* texts, int count);
    bool Contains(std::string_view text) const;
    const std::vector<std::string>& Items() const { return m_items; }

private:
    std::vector<std::string> m_items;
};

// The six contest bands in their fixed order, which is also the index order
// of every per-band list: 0 "160m" ... 5 "10m".
constexpr int kBandCount = 6;
extern const char* const kContestBands[kBandCount];
extern const char* const kContestModes[1];

CContestRules MakeValidBands();
CContestRules MakeValidModes();

// The bands and modes a QSO is checked against.
struct BandModeRules {
    const CContestRules& bands;
    const CContestRules& modes;
};

// Index 0..5 of a band text that equals a contest band byte for byte, else -1.
int ContestBandIndex(std::string_view band);

// Exactly "OK" or exactly "OM": a Czech or Slovak station, which sends a
// district code and scores by its own table.
bool IsOkOmPrefix(std::string_view prefix);
