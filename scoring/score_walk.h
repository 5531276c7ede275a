// The scoring walk: points, multipliers per band, totals, score and rates,
// recomputed from the whole log at every result computation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "log/qso_record.h"
#include "plugin/session_state.h"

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

// Points of one QSO by the contest's table for the session's own station.
int32_t QsoPoints(const CInfo& qso, const SessionState& state);
// The same table for a worked prefix, and whether the worked continent is
// the own one.
int32_t QsoPointsFor(std::string_view workedPrefix, bool ownContinent, const SessionState& state);

// Sorts WorkedBands into display order, rebuilds the per-band multiplier
// lists and district sets (through the session's WalkMemo) and returns the
// summary. The caller holds the session lock.
ScoreSummary RunScoringWalk(SessionState& state);
