// okom-score's reports: --report after the page on standard output;
// --json, --csv and --report-html to their files, or one of them to
// standard output ("-"), which then carries that report alone.
#pragma once

#include <string>

#include "cli/score/command_line.h"
#include "reports/scored_log.h"

bool WantsReports(const CliOptions& options);

// A report file named "-": the page and everything else stay off
// standard output.
bool ReportTakesStandardOutput(const CliOptions& options);

// Writes what the options ask for; a failure is told on standard error
// (okom-score: cannot write ...) and makes the result false.
// other is OTHER of --compare, scored the same way, or null.
bool WriteReports(const CliOptions& options, const ScoredLog& log, const ScoredLog* other);
