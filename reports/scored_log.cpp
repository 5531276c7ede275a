/*
 * Names what became of a QSO and lists the codes behind it, from its period flag and defect list
 * alone.
 */
#include "reports/scored_log.h"

#include <algorithm>

#include "log/contest_period.h"

const char* VerdictOf(const ScoredQso& qso) {
    // Must come first: a QSO outside the period can have no defects, and all_of on an empty list
    // is true, which would call it a dupe.
    if (qso.outOfPeriod) return kOutOfPeriodName;
    if (qso.Counted()) return "counted";
    // The intake looks for a duplicate only when every other check passed.
    bool onlyDupe =
        std::all_of(qso.defects.begin(), qso.defects.end(), [](QsoDefect d) { return d == QsoDefect::Dupe; });
    return onlyDupe ? "dupe" : "bad";
}

std::vector<const char*> DefectCodesOf(const ScoredQso& qso) {
    std::vector<const char*> codes;
    if (qso.outOfPeriod) codes.push_back(kOutOfPeriodCode);
    for (QsoDefect d : qso.defects) codes.push_back(SpellingOf(d).code);
    return codes;
}
