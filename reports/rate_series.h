// The log over time: counted QSOs per clock hour and band, and the score
// as it stood at the end of each hour with QSOs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "log/contest_rules.h"
#include "reports/scored_log.h"

// The QSOs the page counts on its band rows: counted, on a contest band.
bool CountsOnPage(const ScoredQso& q);

// The QSO's time in whole seconds since the automation epoch, rounded as
// the times are printed; false for a time that is not valid or beyond the
// years 100 to 9999.
bool QsoSeconds(const ScoredQso& q, int64_t& seconds);

// The automation date of seconds since the epoch, for printing.
COleDateTime TimeOfSeconds(int64_t seconds);

// "2024-12-14 12:34" of seconds since the epoch.
std::string MinuteLabel(int64_t seconds);

// Whole units (hours: 3600, minutes: 60) since the epoch, rounded down.
int64_t FloorDiv(int64_t seconds, int64_t unit);

struct HourRate {
    int64_t hour = 0;                        // whole hours since the automation epoch (30 Dec 1899 00:00)
    std::array<int32_t, kBandCount> qsos{};  // per contest band, 160m first
    int64_t points = 0;
    int32_t Total() const;
};

// Hours with at least one counted QSO on a contest band, in time order.
// QSOs without a valid time are left out.
std::vector<HourRate> QsosPerHour(const std::vector<ScoredQso>& qsos);

struct ScoreStep {
    int64_t hour = 0;
    int64_t points = 0;       // every counted QSO up to the end of the hour
    int64_t multipliers = 0;  // new DXCC and new districts up to then
    int64_t Score() const { return points * multipliers; }
};

// One step per hour of QsosPerHour, in the same order: points times
// multipliers as the result page multiplies them, from each QSO's points
// and new-multiplier flags. The last step's score is the log's.
std::vector<ScoreStep> ScoreOverTime(const std::vector<ScoredQso>& qsos);

// "2024-12-14 12" for an hour of QsosPerHour.
std::string HourLabel(int64_t hour);
