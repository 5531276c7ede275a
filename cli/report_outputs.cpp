/*
 * Writes the reports the options ask for from one scored log, each rendered to a string and passed
 * to Emit. A path of "-" goes to standard output, any other through ReplaceWholeFile. A failed
 * write is told on stderr and makes the result false, but the later reports are still tried.
 */
#include "cli/report_outputs.h"

#include <cstdio>

#include "cli/file_io.h"
#include "reports/csv_table.h"
#include "reports/html_report.h"
#include "reports/json_report.h"
#include "reports/multiplier_report.h"

namespace {

bool Emit(const char* what, const std::string& path, const std::string& content) {
    if (path == "-") {
        // fwrite may only fill the buffer, so a failure to deliver the bytes can first show at
        // fflush.
        if (std::fwrite(content.data(), 1, content.size(), stdout) == content.size() && std::fflush(stdout) == 0) {
            return true;
        }
        std::fprintf(stderr, "okom-score: cannot write %s to standard output\n", what);
        return false;
    }
    std::string error;
    if (ReplaceWholeFile(path, content, error)) return true;
    std::fprintf(stderr, "okom-score: cannot write %s %s: %s\n", what, path.c_str(), error.c_str());
    return false;
}

}  // namespace

bool WantsReports(const CliOptions& o) {
    return o.report || !o.jsonPath.empty() || !o.csvPath.empty() || !o.reportHtmlPath.empty();
}

// Looks at the paths alone: o.report by itself gives false, though that report also prints to
// standard output.
bool ReportTakesStandardOutput(const CliOptions& o) {
    return o.jsonPath == "-" || o.csvPath == "-" || o.reportHtmlPath == "-";
}

bool WriteReports(const CliOptions& o, const ScoredLog& log) {
    MultiplierReport report = BuildMultiplierReport(log);
    bool written = true;
    if (o.report) written &= Emit("the multiplier report", "-", "\n" + RenderMultiplierReport(report));
    if (!o.jsonPath.empty()) written &= Emit("the JSON report", o.jsonPath, RenderJsonReport(log, report));
    if (!o.csvPath.empty()) written &= Emit("the CSV table", o.csvPath, QsoCsv(log));
    if (!o.reportHtmlPath.empty()) {
        written &= Emit("the HTML report", o.reportHtmlPath, RenderHtmlReport(log, report));
    }
    return written;
}
