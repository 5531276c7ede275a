// What okom-score hands its reports: the replay's walk and verdicts beside
// each logged QSO, with the country's name from the country file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/log_replay.h"
#include "readers/cty_database.h"
#include "readers/logged_qso.h"
#include "reports/scored_log.h"

// hostForm gives each logged QSO as the host hands it; verdictOf has the
// replay's verdict of each, null for one outside the contest period.
ScoredLog BuildScoredLog(const std::string& file, const StationSetup& station, const std::vector<LoggedQso>& logged,
                         const std::function<QsoInput(size_t)>& hostForm,
                         const std::vector<const QsoVerdict*>& verdictOf, const ReplayResult& replay,
                         const CtyDatabase& cty);
