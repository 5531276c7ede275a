// The scoring walk: points, multipliers per band, totals, score and rates,
// recomputed from the whole log at every result computation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "log/contest_log.h"
#include "log/contest_rules.h"
#include "log/district_codes.h"
#include "log/own_station.h"
#include "scoring/scoring_memo.h"

// Per contest band, texts in order of first sight.
using BandLists = std::array<std::vector<std::string>, kBandCount>;

struct BandTally {
    std::string band;
    int32_t qsos = 0;
    int32_t points = 0;
    int32_t dxcc = 0;
    int32_t districts = 0;
    int32_t dupes = 0;
    int32_t bad = 0;
};

struct ScoreSummary {
    std::vector<BandTally> rows;  // worked contest bands, 160m down to 10m
    BandTally total;              // sums over every worked band text
    int32_t score = 0;
    int32_t lastQsoPoints = 0;
    int32_t qsoLastHour = 0;
    int32_t pointsLastHour = 0;
    int32_t qsoLast10Min = 0;
    int32_t pointsLast10Min = 0;
};

// What a walk rewrites besides its summary: its caller's lists, which it
// keeps from one walk to the next.
struct WalkLists {
    // Every band text the intake has seen; the walk sorts it for the page.
    std::vector<std::string>& workedBands;
    // Per contest band, the multipliers in order of first sight (only what
    // changed since the last walk is written) and the districts as sets.
    BandLists& dxccByBand;
    BandLists& districtsByBand;
    std::array<DistrictSet, kBandCount>& districtSets;
    // What this walk leaves for the next.
    ScoringMemo& memo;
};

// Sorts the worked bands into display order, rebuilds the per-band
// multiplier lists and district sets and returns the summary of the log for
// the own station. The rates are counted only when ratesWanted.
ScoreSummary RunScoringWalk(const ContestLog& log, const OwnStation& station, bool ratesWanted, const WalkLists& lists);
