/*
 * Tests a time against two optional limits, each compared as a count of whole seconds.
 */
#include "log/contest_period.h"

#include <cmath>

const char kOutOfPeriodCode[] = "OUT-OF-PERIOD";
const char kOutOfPeriodName[] = "out-of-period";

namespace {
// Rounds to the nearest second, since a fraction of a day is seldom exact in binary: 1.5 days
// gives 129600.
long long SecondOf(const COleDateTime& time) { return std::llround(time.Days() * 86400.0); }
}  // namespace

bool InContestPeriod(const COleDateTime& time, const ContestPeriod& period) {
    if (time.Status() != COleDateTime::valid) return false;
    const long long second = SecondOf(time);
    if (period.start.Status() == COleDateTime::valid && second < SecondOf(period.start)) return false;
    if (period.end.Status() == COleDateTime::valid && second >= SecondOf(period.end)) return false;
    return true;
}
