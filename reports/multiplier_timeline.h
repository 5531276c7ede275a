// Multipliers over time: per clock hour the new DXCC and district
// multipliers (a band's first counted QSO of each, as the page counts
// them band by band) and the running totals, which end at the page's.
#pragma once

#include <cstdint>
#include <vector>

#include "reports/scored_log.h"

struct MultiplierHour {
    int64_t hour = 0;  // as in QsosPerHour
    int32_t newDxcc = 0;
    int32_t newDistricts = 0;
    int32_t dxccSoFar = 0;  // to the end of the hour
    int32_t districtsSoFar = 0;
};

// Every hour with a counted QSO, in time order.
std::vector<MultiplierHour> MultipliersPerHour(const std::vector<ScoredQso>& qsos);
