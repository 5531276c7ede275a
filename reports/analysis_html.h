// The analysis in the HTML report: the best rates, the rate sheet, the
// operating time with its breaks and the multipliers hour by hour, and the
// marks (breaks, best windows) the time charts draw behind their data.
#pragma once

#include <string>
#include <vector>

#include "reports/log_analysis.h"
#include "reports/svg_charts.h"

// <section id="rates">, <section id="operating"> and <section id="hours">.
std::string AnalysisSectionsHtml(const LogAnalysis& analysis);

// The breaks shaded, the best 60 and 10 minutes highlighted.
std::vector<TimeSpanMark> TimeChartMarks(const LogAnalysis& analysis);
