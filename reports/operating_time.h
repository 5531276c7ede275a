// Operating time: the breaks (gaps between two logged QSOs of at least the
// break length, and from the period's start or to its end when it is
// given), the on-time they leave, and the band changes. Every QSO the
// station logged in the period counts here, dupes and bad ones included:
// the station was on the air for them.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "reports/scored_log.h"

constexpr int kDefaultBreakMinutes = 60;

struct OperatingBreak {
    int64_t fromSeconds = 0;  // the QSO before it, or the period's start
    int64_t toSeconds = 0;    // the QSO after it, or the period's end
    int64_t Minutes() const { return (toSeconds - fromSeconds) / 60; }
};

struct OperatingTime {
    bool found = false;  // false: no QSO with a valid time
    int breakMinutes = kDefaultBreakMinutes;
    int64_t fromSeconds = 0;  // the period's start, else the first QSO
    int64_t toSeconds = 0;    // the period's end, else the last QSO
    std::vector<OperatingBreak> breaks;
    int64_t OnSeconds() const;
    int32_t bandChanges = 0;                       // QSOs on another band than the one before
    std::map<int64_t, int32_t> bandChangesByHour;  // by the hour of the QSO on the new band
};

// The log's QSOs (any order); start and end the contest period, null when
// open. A break is a gap of at least breakMinutes.
OperatingTime AnalyseOperatingTime(const ScoredLog& log, int breakMinutes);
