/*
 * Gathers the log's best rates, operating time and hour sheet; the operating time must be worked
 * out before the sheet, which takes it in.
 */
#include "reports/log_analysis.h"

#include "reports/multiplier_timeline.h"

LogAnalysis AnalyseLog(const ScoredLog& log, int breakMinutes) {
    LogAnalysis a;
    const std::vector<HourRate> hours = QsosPerHour(log.qsos);
    a.best60 = BestWindow(log.qsos, 60);
    a.best10 = BestWindow(log.qsos, 10);
    a.bestHour = BestClockHour(hours);
    a.operating = AnalyseOperatingTime(log, breakMinutes);
    a.sheet = MakeHourSheet(hours, MultipliersPerHour(log.qsos), a.operating);
    return a;
}
