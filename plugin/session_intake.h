// The session's intake and removal of QSOs: the log's checks, and the
// journal file and worked lists they keep in step.
#pragma once

#include <vector>

#include "base/diagnostics.h"
#include "base/file_system.h"
#include "log/qso_intake.h"
#include "plugin/session_state.h"

// The session's bands and modes.
BandModeRules RulesOf(const SessionState& state);

// The defects of a record of this session, in the order the intake finds them.
std::vector<QsoDefect> DefectsOf(const CInfo& record, const SessionState& state);

// Checks the QSO, appends it to the log and journals its defects in the
// journal file of the folder.
void IntakeQso(SessionState& state, const QsoInput& qso, const WorkFolder& folder, Diagnostics& diagnostics);

// Removes the first record with the QSO's call, mode, band and date-time.
// The remaining records get the duplicate flags a fresh intake would give
// them and the journal is written again from them; an empty log empties the
// worked lists. True when one was found.
bool RemoveQso(SessionState& state, const QsoInput& qso, const WorkFolder& folder, Diagnostics& diagnostics);

// Writes the whole journal, its header line and the lines of every
// defective record in log order, replacing the file in one step; nothing
// when the file already holds it.
void RewriteJournal(SessionState& state, const WorkFolder& folder, Diagnostics& diagnostics);
