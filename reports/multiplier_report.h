// The multiplier report: per contest band what was worked (QSOs, points,
// dupes, bad QSOs, DXCC prefixes and districts) and which of the 165
// districts are still missing, region by region; per continent the QSOs,
// points and countries, and the stations in no country (/MM) apart. Every count comes from the core's walk or from the
// QSOs' own points and flags.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reports/district_regions.h"
#include "reports/scored_log.h"

struct RegionGap {
    const DistrictRegion* region;
    std::vector<std::string_view> missing;  // empty: every district of the region worked
};

struct WindowGaps {
    const DistrictWindowLayout* window;
    std::vector<RegionGap> regions;  // every region of the window, in its order
    int missing = 0;
};

struct BandReport {
    BandTally tally;                       // the walk's row
    std::vector<std::string> dxcc;         // in order of first counted QSO
    std::vector<std::string> districts;    // the same
    std::vector<std::string> dxccMissing;  // worked on another band, not on this one
    DistrictSet worked;
    std::vector<WindowGaps> windows;  // OK/OL, then OM
    int MissingCount() const;
};

struct ContinentTally {
    std::string continent;
    int32_t qsos = 0;
    int32_t points = 0;
    int32_t countries = 0;  // distinct prefixes
};

struct MultiplierReport {
    std::string ownCall;
    std::vector<BandReport> bands;  // the walk's rows, 160m down to 10m
    BandTally total;                // the walk's total, other bands included
    int32_t score = 0;
    std::vector<ContinentTally> continents;  // EU AS AF NA SA OC AN, others after
    ContinentTally noCountry;                // /MM and /AM stations: in no country, so on no continent
};

MultiplierReport BuildMultiplierReport(const ScoredLog& log);

// The report as text, lines ending in LF, lists wrapped at 78 columns.
std::string RenderMultiplierReport(const MultiplierReport& report);
