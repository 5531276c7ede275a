// okom-score's HTML report: the result page, the band table, the
// multiplier report and the charts in one self-contained file.
#pragma once

#include <string>

#include "reports/head_to_head.h"
#include "reports/log_analysis.h"
#include "reports/multiplier_report.h"
#include "reports/scored_log.h"

// With a head-to-head (okom-score --compare), its section too.
std::string RenderHtmlReport(const ScoredLog& log, const MultiplierReport& report, const LogAnalysis& analysis,
                             const HeadToHead* comparison = nullptr);
