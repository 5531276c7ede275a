// The analysis as text after the multiplier report: best rates, the rate
// sheet, operating time and breaks, multipliers hour by hour. Lines end in
// LF and stay within 80 columns.
#pragma once

#include <cstdint>
#include <string>

#include "reports/log_analysis.h"

// "22 h 05 min", "45 min".
std::string DurationText(int64_t seconds);

std::string RenderAnalysisText(const LogAnalysis& analysis);
