/*
 * Adds the new-multiplier flags of the counted QSOs into their clock hours, then turns the hourly
 * sums into running totals in one pass over the ordered map.
 */
#include "reports/multiplier_timeline.h"

#include <map>

#include "reports/rate_series.h"

std::vector<MultiplierHour> MultipliersPerHour(const std::vector<ScoredQso>& qsos) {
    std::map<int64_t, MultiplierHour> byHour;
    for (const ScoredQso& q : qsos) {
        int64_t seconds;
        if (!CountsOnPage(q) || !QsoSeconds(q, seconds)) continue;
        MultiplierHour& h = byHour[FloorDiv(seconds, 3600)];
        h.newDxcc += q.newDxcc ? 1 : 0;
        h.newDistricts += q.newDistrict ? 1 : 0;
    }
    std::vector<MultiplierHour> out;
    out.reserve(byHour.size());
    int32_t dxcc = 0, districts = 0;
    for (auto& [hour, h] : byHour) {
        h.hour = hour;
        // The map iterates by ascending hour, so the running sums are chronological even when the
        // QSOs are not.
        h.dxccSoFar = dxcc += h.newDxcc;
        h.districtsSoFar = districts += h.newDistricts;
        out.push_back(h);
    }
    return out;
}
