// Small scored QSOs for the analysis tests: a band, a minute of
// 14 December 2024 counted from 12:00, and what the core gave it.
#pragma once

#include <vector>

#include "reports/scored_log.h"

inline COleDateTime ContestMinute(int minute, int second = 0) {
    return COleDateTime(COleDateTime::FromParts(2024, 12, 14, 12, 0, 0).Days() + (minute * 60 + second) / 86400.0,
                        COleDateTime::valid);
}

inline ScoredQso TestQso(const char* band, int minute, int points = 3, std::vector<QsoDefect> defects = {}) {
    ScoredQso q;
    q.band = band;
    q.time = ContestMinute(minute);
    q.points = points;
    q.defects = std::move(defects);
    return q;
}
