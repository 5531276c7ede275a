// Intake and removal of QSOs: the checks of every QSO, its journal lines,
// and the log kept as a fresh intake of the same QSOs would have it.
#pragma once

#include <string>
#include <vector>

#include "log/contest_log.h"
#include "log/contest_rules.h"
#include "log/journal.h"
#include "log/qso_input.h"

// The defects of a record, in the order the intake finds them.
std::vector<QsoDefect> DefectsOf(const CInfo& record, const BandModeRules& rules);

// Builds the record, checks it (band, mode, serial numbers, district,
// duplicate), adds a band text not seen before to workedBands, appends the
// record to the log and returns it as appended.
CInfo AppendQso(ContestLog& log, std::vector<std::string>& workedBands, const BandModeRules& rules,
                const QsoInput& qso);

// Removes the first record with the QSO's call, mode, band and date-time.
// The remaining records get the duplicate flags a fresh intake would give
// them. True when one was found.
bool RemoveFromLog(ContestLog& log, const BandModeRules& rules, const QsoInput& qso);

// The journal lines of one record, each ending in CR LF, appended to lines.
void AppendJournalLinesOf(std::string& lines, const CInfo& record, const BandModeRules& rules);

// The whole journal: its header line and the lines of every defective
// record in log order.
std::string JournalText(const ContestLog& log, const BandModeRules& rules);
