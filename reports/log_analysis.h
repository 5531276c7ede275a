// What a contester looks at the day after, besides the score: the best
// rates, the rate sheet, the operating time and its breaks, and the
// multipliers as they came. Built once from the scored log; the text, JSON
// and HTML reports only arrange it.
#pragma once

#include "reports/best_rates.h"
#include "reports/hour_sheet.h"
#include "reports/operating_time.h"
#include "reports/scored_log.h"

struct LogAnalysis {
    RateWindow best60;
    RateWindow best10;
    RateWindow bestHour;
    OperatingTime operating;
    HourSheet sheet;
};

LogAnalysis AnalyseLog(const ScoredLog& log, int breakMinutes = kDefaultBreakMinutes);
