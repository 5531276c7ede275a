// Two stations' logs side by side, both scored by the same core: per band
// their QSOs, points and multipliers, what one worked and the other did
// not (with when the one worked it), and their QSOs per hour. "Mine" is
// LOG, "theirs" OTHER of okom-score --compare.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reports/scored_log.h"

struct HeadToHeadBand {
    std::string band;  // a contest band either station worked
    BandTally mine;    // zero when the station did not work it
    BandTally theirs;
};

// A call or a multiplier only one station has on a band, and when it first
// had it there.
struct WorkedOnlyBy {
    std::string band;
    std::string what;     // the call, the DXCC prefix or the district
    int64_t seconds = 0;  // since the automation epoch
};

struct OneSided {
    std::vector<WorkedOnlyBy> calls;  // band by band (160m first), in time order
    std::vector<WorkedOnlyBy> dxcc;
    std::vector<WorkedOnlyBy> districts;
};

struct HeadToHeadHour {
    int64_t hour = 0;  // as in QsosPerHour
    int32_t mine = 0;
    int32_t theirs = 0;
};

struct HeadToHead {
    const ScoredLog* mine = nullptr;
    const ScoredLog* theirs = nullptr;
    std::vector<HeadToHeadBand> bands;
    OneSided onlyMine;                  // worked in LOG, not in OTHER
    OneSided onlyTheirs;                // worked in OTHER, not in LOG
    std::vector<HeadToHeadHour> hours;  // every hour either has a counted QSO in
};

// Counted QSOs on the contest bands only, as the page counts them. The logs
// must outlive the result.
HeadToHead CompareLogs(const ScoredLog& mine, const ScoredLog& theirs);
