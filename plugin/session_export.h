// The export pass of a session's result computation.
#pragma once

#include <cstddef>

#include "plugin/platform.h"
#include "plugin/session_state.h"

// Lines for the good QSOs among the first qsoCount records, the Cabrillo
// file with the session's score, and the "Output" box. The host thread
// calls it without the session lock: it is the only writer of the log.
// The file goes into the work folder.
void RunExportPass(SessionState& state, size_t qsoCount, const WorkFolder& folder, Platform& platform);
