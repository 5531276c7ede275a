/*
 * Fixed data and helpers for made-up logs: an hour picks its open bands, as indexes into
 * kPhoneSegments, and a weight, and values are framed as ADIF fields.
 */
#include "cli/generators/generated_contest.h"

const PhoneSegment kPhoneSegments[kBandCount] = {{"160m", 1840, 1990},  {"80m", 3600, 3790},   {"40m", 7060, 7195},
                                                 {"20m", 14125, 14345}, {"15m", 21200, 21445}, {"10m", 28400, 28990}};

HourPlan PlanFor(int hourUtc) {
    if (hourUtc >= 9 && hourUtc < 14) return {{3, 4, 5, 2}, 90};
    if (hourUtc >= 14 && hourUtc < 16) return {{3, 2, 4}, 80};
    if (hourUtc >= 16 && hourUtc < 20) return {{2, 1, 3}, 100};
    if (hourUtc >= 20 && hourUtc < 23) return {{1, 2, 0}, 70};
    // The night wraps past midnight, hence the ||: 23, 0 and 1 land here, which leaves 5 to 8 for
    // the last return.
    if (hourUtc >= 23 || hourUtc < 2) return {{1, 0, 2}, 40};
    if (hourUtc >= 2 && hourUtc < 5) return {{0, 1}, 8};  // the operator sleeps, mostly
    return {{2, 1, 3}, 50};                               // 5-9 UTC: grey line, then 40m and 20m
}

std::string AdifField(const char* name, const std::string& value) {
    return "<" + std::string(name) + ":" + std::to_string(value.size()) + ">" + value + " ";
}
