// The plug-in's session writes its journal into the current folder, which
// belongs to the whole process: replays on several threads would change it
// under each other. So each replaying thread takes a current folder of its
// own (Linux: unshare(CLONE_FS)) and keeps one work folder for all its
// replays, which also spares a folder made and removed per replay. Where the
// system refuses, the replays take turns, each in a fresh folder.
#pragma once

#include <vector>

#include "replay/log_replay.h"

ReplayResult ReplayOnThisThread(const StationSetup& station, const std::vector<QsoInput>& qsos);
