/*
 * Sorts the times of the QSOs in the period and walks neighbouring pairs, recording long gaps as
 * breaks and band switches by hour. The period's bounds, where usable, extend the span at either
 * end. On-time is then the span less its breaks.
 */
#include "reports/operating_time.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "reports/rate_series.h"

namespace {

bool PeriodSeconds(const COleDateTime& t, int64_t& seconds) {
    // The negated less-than also refuses a NaN date, which a plain greater-than test would let
    // through.
    if (t.Status() != COleDateTime::valid || !(std::fabs(t.Days()) < 3.0e6)) return false;
    seconds = std::llround(t.Days() * 86400.0);
    return true;
}

}  // namespace

int64_t OperatingTime::OnSeconds() const {
    int64_t off = 0;
    for (const OperatingBreak& b : breaks) off += b.toSeconds - b.fromSeconds;
    return std::max<int64_t>(0, toSeconds - fromSeconds - off);
}

OperatingTime AnalyseOperatingTime(const ScoredLog& log, int breakMinutes) {
    OperatingTime out;
    out.breakMinutes = breakMinutes;
    std::vector<std::pair<int64_t, std::string_view>> timed;  // seconds, band
    timed.reserve(log.qsos.size());
    for (const ScoredQso& q : log.qsos) {
        int64_t seconds;
        if (!q.outOfPeriod && QsoSeconds(q, seconds)) timed.emplace_back(seconds, q.band);
    }
    if (timed.empty()) return out;
    // Stable: QSOs of the same second keep the order they were logged in.
    std::stable_sort(timed.begin(), timed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out.found = true;
    out.fromSeconds = timed.front().first;
    out.toSeconds = timed.back().first;
    int64_t start, end;
    // A start later than the first QSO is ignored, so the opening gap cannot come out negative;
    // the end is treated likewise.
    const bool hasStart = PeriodSeconds(log.start, start) && start <= out.fromSeconds;
    const bool hasEnd = PeriodSeconds(log.end, end) && end >= out.toSeconds;
    // A break length of zero or less acts as one minute, so QSOs logged in the same second never
    // make a break.
    const int64_t least = static_cast<int64_t>(std::max(1, breakMinutes)) * 60;
    auto gap = [&](int64_t from, int64_t to) {
        if (to - from >= least) out.breaks.push_back({from, to});
    };
    if (hasStart) {
        // Must run before fromSeconds moves to the period's start, or the gap would measure zero.
        gap(start, out.fromSeconds);
        out.fromSeconds = start;
    }
    for (size_t i = 1; i < timed.size(); ++i) {
        gap(timed[i - 1].first, timed[i].first);
        if (timed[i].second != timed[i - 1].second) {
            ++out.bandChanges;
            ++out.bandChangesByHour[FloorDiv(timed[i].first, 3600)];
        }
    }
    if (hasEnd) {
        gap(timed.back().first, end);
        out.toSeconds = end;
    }
    return out;
}
