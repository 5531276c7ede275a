#include "cli/score/report_outputs.h"

#include <cstdio>
#include <future>
#include <system_error>

#include "base/task_launch.h"
#include "replay/file_io.h"
#include "reports/analysis_text.h"
#include "reports/csv_table.h"
#include "reports/html_report.h"
#include "reports/json_report.h"
#include "reports/multiplier_report.h"

namespace {

bool Emit(const char* what, const std::string& path, const std::string& content) {
    if (path == "-") {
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

bool ReportTakesStandardOutput(const CliOptions& o) {
    return o.jsonPath == "-" || o.csvPath == "-" || o.reportHtmlPath == "-";
}

bool WriteReports(const CliOptions& o, const ScoredLog& log) {
    const MultiplierReport report = BuildMultiplierReport(log);
    const LogAnalysis analysis = AnalyseLog(log, kDefaultBreakMinutes);
    // The JSON is the biggest by far and the CSV next: each is made on a
    // thread of its own while the others are made (all only read the log);
    // all are written in the same order whatever finishes first.
    auto aside = [](auto render) {
        try {
            return std::async(kAsideLaunch, render);
        } catch (const std::system_error&) {  // no thread to be had: here, then
            return std::async(std::launch::deferred, render);
        }
    };
    std::future<std::string> json, csv;
    if (!o.jsonPath.empty()) json = aside([&] { return RenderJsonReport(log, report, analysis); });
    if (!o.csvPath.empty()) csv = aside([&] { return QsoCsv(log); });
    const std::string text =
        o.report ? "\n" + RenderMultiplierReport(report) + RenderAnalysisText(analysis) : std::string();
    const std::string html = o.reportHtmlPath.empty() ? std::string() : RenderHtmlReport(log, report, analysis);
    bool written = true;
    if (o.report) written &= Emit("the multiplier report", "-", text);
    if (json.valid()) written &= Emit("the JSON report", o.jsonPath, json.get());
    if (csv.valid()) written &= Emit("the CSV table", o.csvPath, csv.get());
    if (!o.reportHtmlPath.empty()) written &= Emit("the HTML report", o.reportHtmlPath, html);
    return written;
}
