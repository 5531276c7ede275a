// The rate sheet every contest program prints, hour by hour: counted QSOs
// per band with the row's total and points, the band changes, the new
// multipliers and their running totals; a total row under it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "log/contest_rules.h"
#include "reports/multiplier_timeline.h"
#include "reports/operating_time.h"
#include "reports/rate_series.h"

struct HourSheetRow {
    int64_t hour = 0;  // as in QsosPerHour
    std::array<int32_t, kBandCount> qsos{};
    int32_t total = 0;
    int64_t points = 0;
    int32_t bandChanges = 0;
    int32_t newDxcc = 0;
    int32_t newDistricts = 0;
    int32_t dxccSoFar = 0;
    int32_t districtsSoFar = 0;
};

struct HourSheet {
    std::vector<HourSheetRow> rows;  // every hour with a counted QSO or a band change, in order
    HourSheetRow total;              // the columns' sums; the running totals are the last row's
};

HourSheet MakeHourSheet(const std::vector<HourRate>& rates, const std::vector<MultiplierHour>& multipliers,
                        const OperatingTime& operating);
