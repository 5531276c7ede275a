/*
 * Places QSOs on a scale of whole seconds since the automation epoch, and from there in clock
 * hours, for the per-hour sums. Both hourly functions collect into an ordered map, so input order
 * does not matter and hours without counted QSOs get no entry. The label functions turn the same
 * numbers back into dates through COleDateTime.
 */
#include "reports/rate_series.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

bool HourOf(const ScoredQso& q, int64_t& hour) {
    int64_t seconds;
    if (!QsoSeconds(q, seconds)) return false;
    hour = FloorDiv(seconds, 3600);
    return true;
}

}  // namespace

// A QSO without defects on a band such as 30m is counted but has no band row, hence the second
// test.
bool CountsOnPage(const ScoredQso& q) { return q.Counted() && ContestBandIndex(q.band) >= 0; }

bool QsoSeconds(const ScoredQso& q, int64_t& seconds) {
    // Beyond the years 100 to 9999 (about 3 million days either way) no clock hour applies.
    if (q.time.Status() != COleDateTime::valid || !(std::fabs(q.time.Days()) < 3.0e6)) return false;
    // To the nearest second first, as the times are printed: 12:00:00
    // stored a hair below the hour is 12:00, 12:59:59 stays in hour 12.
    seconds = std::llround(q.time.Days() * 86400.0);
    return true;
}

int64_t FloorDiv(int64_t seconds, int64_t unit) {
    // Integer division truncates toward zero, which would put times before the epoch an hour late:
    // -1 by 3600 gives -((1 + 3599) / 3600) = -1 here, not 0.
    return seconds >= 0 ? seconds / unit : -((-seconds + unit - 1) / unit);
}

COleDateTime TimeOfSeconds(int64_t seconds) {
    return COleDateTime(static_cast<double>(seconds) / 86400.0, COleDateTime::valid);
}

std::string MinuteLabel(int64_t seconds) { return TimeOfSeconds(seconds).Format("%Y-%m-%d %H:%M"); }

int32_t HourRate::Total() const {
    int32_t n = 0;
    for (int32_t q : qsos) n += q;
    return n;
}

std::vector<HourRate> QsosPerHour(const std::vector<ScoredQso>& qsos) {
    std::map<int64_t, HourRate> byHour;
    for (const ScoredQso& q : qsos) {
        int k = ContestBandIndex(q.band);
        int64_t hour;
        if (!q.Counted() || k < 0 || !HourOf(q, hour)) continue;
        HourRate& r = byHour[hour];
        r.hour = hour;
        ++r.qsos[static_cast<size_t>(k)];
        r.points += q.points;
    }
    std::vector<HourRate> out;
    out.reserve(byHour.size());
    for (const auto& entry : byHour) out.push_back(entry.second);
    return out;
}

std::vector<ScoreStep> ScoreOverTime(const std::vector<ScoredQso>& qsos) {
    std::map<int64_t, ScoreStep> byHour;
    for (const ScoredQso& q : qsos) {
        int64_t hour;
        if (!CountsOnPage(q) || !HourOf(q, hour)) continue;
        ScoreStep& s = byHour[hour];
        s.hour = hour;
        s.points += q.points;
        s.multipliers += (q.newDxcc ? 1 : 0) + (q.newDistrict ? 1 : 0);
    }
    std::vector<ScoreStep> out;
    out.reserve(byHour.size());
    // Points and multipliers are summed apart and multiplied only in Score(): 10 points with 2
    // multipliers, then 5 with 1, give 20 and then 15 * 3 = 45, not 25.
    ScoreStep running;
    for (const auto& [hour, s] : byHour) {
        running.hour = hour;
        running.points += s.points;
        running.multipliers += s.multipliers;
        out.push_back(running);
    }
    return out;
}

std::string HourLabel(int64_t hour) {
    return COleDateTime(static_cast<double>(hour) / 24.0, COleDateTime::valid).Format("%Y-%m-%d %H");
}
