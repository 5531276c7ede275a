#include "reports/scored_log.h"

#include <algorithm>

const char* DefectCode(QsoDefect defect) {
    switch (defect) {
        case QsoDefect::WrongBand: return "WRONG-BAND";
        case QsoDefect::WrongMode: return "WRONG-MODE";
        case QsoDefect::NoNumber: return "NO-NUMBER";
        case QsoDefect::District: return "DISTRICT";
        case QsoDefect::Dupe: return "DUPE";
    }
    return "?";
}

const char* VerdictOf(const ScoredQso& qso) {
    if (qso.outOfPeriod) return "out-of-period";
    if (qso.Counted()) return "counted";
    // The intake looks for a duplicate only when every other check passed.
    bool onlyDupe = std::all_of(qso.defects.begin(), qso.defects.end(), [](QsoDefect d) { return d == QsoDefect::Dupe; });
    return onlyDupe ? "dupe" : "bad";
}

std::vector<const char*> DefectCodesOf(const ScoredQso& qso) {
    std::vector<const char*> codes;
    if (qso.outOfPeriod) codes.push_back("OUT-OF-PERIOD");
    for (QsoDefect d : qso.defects) codes.push_back(DefectCode(d));
    return codes;
}
