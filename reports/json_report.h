// okom-score's JSON report (docs/okom-score-json.md; the schema is
// docs/okom-score-report.schema.json).
#pragma once

#include <string>

#include "reports/json_text.h"

#include "reports/log_analysis.h"
#include "reports/multiplier_report.h"
#include "reports/scored_log.h"

constexpr int kJsonReportVersion = 2;

std::string RenderJsonReport(const ScoredLog& log, const MultiplierReport& report, const LogAnalysis& analysis);

// The analysis alone: {"rates", "operatingTime", "hours"}.
Json AnalysisJson(const LogAnalysis& analysis);
