// What okom-score hands its reports: the replay's walk and verdicts beside
// each logged QSO, with the country's name from the country file.
#pragma once

#include <string>
#include <vector>

#include "readers/cty_database.h"
#include "readers/logged_qso.h"
#include "replay/log_replay.h"
#include "reports/scored_log.h"

// verdictOf has the replay's verdict of each logged QSO, null for one
// outside the contest period. A QSO's call, band and country are those the
// host hands over (HostQso): the country as the verdict keeps it, from the
// country file only for a QSO that was not handed over.
ScoredLog BuildScoredLog(const std::string& file, const StationSetup& station, const std::vector<LoggedQso>& logged,
                         const std::vector<const QsoVerdict*>& verdictOf, const ReplayResult& replay,
                         const CtyDatabase& cty);
