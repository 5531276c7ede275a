// okom-score's JSON report (docs/okom-score-json.md; the schema is
// docs/okom-score-report.schema.json).
#pragma once

#include <string>

#include "reports/multiplier_report.h"
#include "reports/scored_log.h"

constexpr int kJsonReportVersion = 1;

std::string RenderJsonReport(const ScoredLog& log, const MultiplierReport& report);
