// A script for the test host (stats-host.exe) that makes the same plug-in
// calls as a replay: the session start, one AddData0 per QSO, one result.
#pragma once

#include <string>
#include <vector>

#include "replay/log_replay.h"

// A date field of the script that gives the plug-in the same double and
// status the replay hands it.
std::string ScriptDate(const COleDateTime& date);

// TAB-separated lines ending in LF; setVersion first when html is set.
std::string HostScript(const StationSetup& station, const HandedQsos& qsos, bool html);
