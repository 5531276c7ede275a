// The contest period the tools score and check a log in (the plug-in takes
// every QSO the host hands it). One rule for okom-score and okom-check:
//   - a QSO is in the period from the start, inclusive, up to the end,
//     exclusive: a QSO logged at 12:00 of a contest that runs 12:00 to
//     12:00 belongs to it once, at its start;
//   - its time is taken as given, to the second (a log's times hold no
//     finer part; comparing whole seconds spares the rounding of fractional
//     days), so 11:59:59 is before a 12:00 end and a corrected clock is
//     judged by its corrected time;
//   - a side not given (a null time, or one that is not valid) is open;
//   - a QSO whose time is not valid is in no period.
#pragma once

#include "base/ole_date_time.h"

// "OUT-OF-PERIOD" in okom-score's --qsos, JSON and CSV; "out-of-period" as
// what became of the QSO, and okom-check's verdict.
extern const char kOutOfPeriodCode[];
extern const char kOutOfPeriodName[];

struct ContestPeriod {
    COleDateTime start{0.0, COleDateTime::null};
    COleDateTime end{0.0, COleDateTime::null};
};

bool InContestPeriod(const COleDateTime& time, const ContestPeriod& period);
