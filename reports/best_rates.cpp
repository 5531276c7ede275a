#include "reports/best_rates.h"

#include <algorithm>
#include <utility>

RateWindow BestWindow(const std::vector<ScoredQso>& qsos, int minutes) {
    RateWindow best;
    best.minutes = minutes;
    std::vector<std::pair<int64_t, int32_t>> timed;  // minute, points
    timed.reserve(qsos.size());
    for (const ScoredQso& q : qsos) {
        int64_t seconds;
        if (CountsOnPage(q) && QsoSeconds(q, seconds)) timed.emplace_back(FloorDiv(seconds, 60), q.points);
    }
    if (timed.empty() || minutes <= 0) return best;
    std::sort(timed.begin(), timed.end());
    // The best window starts at a QSO's minute: any other start can be
    // moved later to the next QSO without losing one.
    size_t end = 0;
    int64_t points = 0;
    for (size_t begin = 0; begin < timed.size(); ++begin) {
        if (begin > 0 && timed[begin].first == timed[begin - 1].first) continue;
        if (end < begin) end = begin;
        while (end < timed.size() && timed[end].first < timed[begin].first + minutes) points += timed[end++].second;
        const int32_t n = static_cast<int32_t>(end - begin);
        if (!best.found || n > best.qsos || (n == best.qsos && points > best.points)) {
            best = {true, timed[begin].first, minutes, n, points};
        }
        // The next start leaves this minute's QSOs behind.
        for (size_t k = begin; k < timed.size() && timed[k].first == timed[begin].first; ++k) points -= timed[k].second;
    }
    return best;
}

RateWindow BestClockHour(const std::vector<HourRate>& hours) {
    RateWindow best;
    best.minutes = 60;
    for (const HourRate& h : hours) {
        if (!best.found || h.Total() > best.qsos) best = {true, h.hour * 60, 60, h.Total(), h.points};
    }
    return best;
}
