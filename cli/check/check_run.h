// A whole okom-check run: the folder read, every QSO judged, every log
// scored twice; what the reports are written from.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cli/check/categories.h"
#include "cli/check/checked_scores.h"
#include "crosscheck/cross_check.h"
#include "crosscheck/log_folder.h"
#include "crosscheck/overrides.h"
#include "crosscheck/removal_rules.h"
#include "readers/cty_database.h"

struct CheckRun {
    std::string logDir;
    CrossCheckOptions options;
    RemovalRules rules;
    LogFolder folder;
    std::vector<LogJudgement> judged;  // per entrant
    std::vector<EntrantScores> scores;
    std::vector<std::string> country;  // per entrant: its DXCC prefix ("" when unknown)
    std::vector<std::string> continent;
    std::vector<EntrantCategory> category;                    // from the Cabrillo header, or for ADIF from --categories
    std::vector<std::string> district;                        // an OK/OM entrant's district, as it sent it most
    std::map<std::string, EntrantCategory> categoriesByCall;  // --categories
    // Per entrant: the QSOs of other logs that copied its call or exchange
    // wrong (entrant, QSO), for its report.
    std::vector<std::vector<std::pair<size_t, size_t>>> copiedWrong;
    // Entrants by checked score, best first (ties by call).
    std::vector<size_t> ranking;
    // The organisers' overrides (--overrides), applied last: per entrant and
    // QSO the row that decides it, -1 for none (empty without overrides);
    // and the rows that name no QSO, with the reason.
    std::vector<OverrideRow> overrides;
    std::vector<std::vector<int32_t>> overrideOf;
    std::vector<std::string> unmatchedOverrides;
};

// Judges, scores and ranks the entrants of a folder already read.
// `step` is told the name of each step as it ends.
void RunCheck(CheckRun& run, const CtyDatabase& cty, const std::function<void(const char*)>& step = {});

// A QSO as a Cabrillo QSO line, whatever format it came in.
std::string QsoLine(const LoggedQso& qso, const std::string& ownCall);

// "62 minutes fast (1 h 2 min)" or "7 minutes slow": a clock offset found;
// "" for none.
std::string ClockOffsetText(int clockOffset);

// The override row that decides QSO `qso` of entrant `entrant`, or null.
const OverrideRow* OverrideOf(const CheckRun& run, size_t entrant, size_t qso);

// Counts of each verdict in an entrant's log.
std::vector<int> VerdictCounts(const LogJudgement& judged);
