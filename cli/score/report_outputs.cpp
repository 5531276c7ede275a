#include "cli/score/report_outputs.h"

#include <cstdio>
#include <functional>
#include <string_view>

#include "replay/file_io.h"
#include "reports/analysis_text.h"
#include "reports/csv_table.h"
#include "reports/head_to_head_text.h"
#include "reports/html_report.h"
#include "reports/json_report.h"
#include "reports/multiplier_report.h"

namespace {

// A report made a piece at a time (`make` hands each to its sink) into its
// file (beside it, moved over it only when whole) or onto standard output:
// a big log's JSON or CSV text is never whole in memory.
bool EmitPieces(const char* what, const std::string& path, const std::function<bool(const TextSink&)>& make) {
    if (path == "-") {
        const bool written = make(
            [](std::string_view piece) { return std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size(); });
        if (written && std::fflush(stdout) == 0) return true;
        std::fprintf(stderr, "okom-score: cannot write %s to standard output\n", what);
        return false;
    }
    ReplacingFile file(path);
    make([&file](std::string_view piece) { return file.Write(std::string(piece)); });
    std::string error;
    if (file.Commit(error)) return true;
    std::fprintf(stderr, "okom-score: cannot write %s %s: %s\n", what, path.c_str(), error.c_str());
    return false;
}

bool Emit(const char* what, const std::string& path, const std::string& content) {
    return EmitPieces(what, path, [&content](const TextSink& sink) { return sink(content); });
}

}  // namespace

bool WantsReports(const CliOptions& o) {
    return o.report || !o.jsonPath.empty() || !o.csvPath.empty() || !o.reportHtmlPath.empty() || !o.comparePath.empty();
}

bool ReportTakesStandardOutput(const CliOptions& o) {
    return o.jsonPath == "-" || o.csvPath == "-" || o.reportHtmlPath == "-";
}

bool WriteReports(const CliOptions& o, const ScoredLog& log, const ScoredLog* other) {
    const MultiplierReport report = BuildMultiplierReport(log);
    const LogAnalysis analysis = AnalyseLog(log, o.breakMinutes);
    HeadToHead comparison;
    if (other) comparison = CompareLogs(log, *other);
    const HeadToHead* compared = other ? &comparison : nullptr;
    // Written in this order, each as it is made; the JSON, the biggest by
    // far, makes its QSO rows on several cores itself.
    bool written = true;
    if (o.report)
        written &=
            Emit("the multiplier report", "-", "\n" + RenderMultiplierReport(report) + RenderAnalysisText(analysis));
    // The head-to-head follows the page (and the report) unless a report has standard output to itself.
    if (other && !ReportTakesStandardOutput(o))
        written &= Emit("the head-to-head", "-", RenderHeadToHeadText(comparison));
    if (!o.jsonPath.empty()) {
        written &= EmitPieces("the JSON report", o.jsonPath, [&](const TextSink& sink) {
            return WriteJsonReport(log, report, analysis, sink, compared);
        });
    }
    if (!o.csvPath.empty()) {
        written &= EmitPieces("the CSV table", o.csvPath, [&](const TextSink& sink) { return WriteQsoCsv(log, sink); });
    }
    if (!o.reportHtmlPath.empty()) {
        written &= Emit("the HTML report", o.reportHtmlPath, RenderHtmlReport(log, report, analysis, compared));
    }
    return written;
}
