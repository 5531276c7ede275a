// okom-score's JSON report (docs/okom-score-json.md; the schema is
// docs/okom-score-report.schema.json).
#pragma once

#include <string>

#include "reports/json_text.h"

#include "reports/head_to_head.h"
#include "reports/log_analysis.h"
#include "reports/multiplier_report.h"
#include "reports/scored_log.h"
#include "reports/text_sink.h"

constexpr int kJsonReportVersion = 2;

// Hands the report to `write` a piece at a time: the document up to its
// QSO list, then the QSOs a few thousand at a time, then its end, so a big
// log's text is never whole in memory. False as soon as a write fails.
// With a head-to-head (okom-score --compare), its object "comparison" too.
bool WriteJsonReport(const ScoredLog& log, const MultiplierReport& report, const LogAnalysis& analysis,
                     const TextSink& write, const HeadToHead* comparison = nullptr);
// The same as one text.
std::string RenderJsonReport(const ScoredLog& log, const MultiplierReport& report, const LogAnalysis& analysis,
                             const HeadToHead* comparison = nullptr);

// The analysis alone: {"rates", "operatingTime", "hours"}.
Json AnalysisJson(const LogAnalysis& analysis);
