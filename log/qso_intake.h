// Intake and removal of QSOs: the checks of every QSO, its journal lines,
// and the log kept as a fresh session fed the same QSOs would have it.
#pragma once

#include "log/journal.h"
#include "log/qso_input.h"
#include "plugin/platform.h"
#include "plugin/session_state.h"

// The defects of a record of this session, in the order the intake finds them.
std::vector<QsoDefect> DefectsOf(const CInfo& record, const SessionState& state);

// Builds the record, checks it, journals its defects and appends it.
void IntakeQso(SessionState& state, const QsoInput& qso, Diagnostics& diagnostics);

// Removes the first record with the QSO's call, mode, band and date-time.
// The remaining records get the duplicate flags a fresh intake would give
// them and the journal is written again from them. True when one was found.
bool RemoveQso(SessionState& state, const QsoInput& qso, Diagnostics& diagnostics);

// Writes the whole journal, its header line and the lines of every
// defective record in log order, replacing the file in one step; nothing
// when the file already holds it.
void RewriteJournal(SessionState& state, Diagnostics& diagnostics);
