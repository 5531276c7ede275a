// The best rates a contester compares: the busiest window of a given
// length starting at any minute, and the busiest clock hour. Both count
// the QSOs the page counts (counted, on a contest band) and their points.
#pragma once

#include <cstdint>
#include <vector>

#include "reports/rate_series.h"

struct RateWindow {
    bool found = false;       // false: no counted QSO with a valid time
    int64_t startMinute = 0;  // whole minutes since the automation epoch
    int minutes = 0;          // the window's length
    int32_t qsos = 0;
    int64_t points = 0;
};

// The window [start, start + minutes) with the most QSOs, starting at any
// minute: at the minute of its first QSO, as contesters quote it. Of equal
// ones the one with the most points, and of those the earliest.
RateWindow BestWindow(const std::vector<ScoredQso>& qsos, int minutes);

// The clock hour with the most QSOs (of equal ones the earliest), from
// QsosPerHour.
RateWindow BestClockHour(const std::vector<HourRate>& hours);
