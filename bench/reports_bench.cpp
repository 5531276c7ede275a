// okom-score's reports on a generated 12 000-QSO log: the rendering of every
// report from the scored log, and the whole program with every report
// option, as a contester runs it.
#include <benchmark/benchmark.h>
#include <cstdint>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "bench/bench_logs.h"
#include "readers/cty_database.h"
#include "readers/log_reader.h"
#include "replay/country_file.h"
#include "replay/file_io.h"
#include "replay/log_replay.h"
#include "replay/scored_log_builder.h"
#include "reports/analysis_text.h"
#include "reports/csv_table.h"
#include "reports/html_report.h"
#include "reports/json_report.h"
#include "reports/multiplier_report.h"

namespace {

// What okom-score's main builds before it writes the reports.
ScoredLog ScoreFile(const std::string& file) {
    CtyDatabase cty;
    std::string error, text;
    if (!LoadCountryFile(kDefaultCtyPath, cty, error)) throw std::runtime_error(error);
    if (!ReadWholeFile(file, text, error)) throw std::runtime_error(error);
    // The biggest generated logs go beyond what a contest log may hold.
    LogFile log = ReadLog(text, SIZE_MAX);
    if (!log.unreadable.empty() || log.qsos.empty())
        throw std::runtime_error(file + ": no QSOs read " + log.unreadable);
    std::string ownCall = log.HeaderValue("CALLSIGN");
    StationSetup station = MakeStationSetup(ownCall, cty, log.qsos, COleDateTime(0, COleDateTime::null),
                                            COleDateTime(0, COleDateTime::null));
    std::vector<QsoInput> handed;
    for (const LoggedQso& q : log.qsos) handed.push_back(HostQso(q, ownCall, cty));
    ReplayResult replay = ReplayLog(station, handed, false);
    if (!replay.error.empty()) throw std::runtime_error(replay.error);
    std::vector<const QsoVerdict*> verdictOf;
    for (const QsoVerdict& v : replay.verdicts) verdictOf.push_back(&v);
    return BuildScoredLog(file, station, log.qsos, verdictOf, replay, cty);
}

// The scored log of the generated log of n QSOs, made once per run.
const ScoredLog& ScoredBenchLog(size_t n) {
    static std::map<size_t, ScoredLog> made;
    auto found = made.find(n);
    if (found == made.end()) found = made.emplace(n, ScoreFile(GeneratedLogFile(n))).first;
    return found->second;
}

enum Piece { kText, kJson, kCsv, kHtml, kAll };

// The reports from the scored log, in memory: each alone, and all four.
// Wall time: the JSON's QSO rows are made on up to four threads. On
// 30 December 2026 (load 5 to 8 of 15 CPUs): JSON 26-31 ms (58 ms when it
// was one document of the whole log), all four 36-43 ms (52 ms);
// BM_OkomScoreAllReports 137-156 ms (182 ms) beside BM_OkomScorePage's
// 81-113 ms: the goal is under 200 ms.
void BM_Reports(benchmark::State& state) {
    const ScoredLog& log = ScoredBenchLog(static_cast<size_t>(state.range(0)));
    const auto piece = static_cast<Piece>(state.range(1));
    size_t bytes = 0;
    for (auto _ : state) {
        MultiplierReport report = BuildMultiplierReport(log);
        LogAnalysis analysis = AnalyseLog(log);
        bytes = 0;
        if (piece == kText || piece == kAll)
            bytes += RenderMultiplierReport(report).size() + RenderAnalysisText(analysis).size();
        if (piece == kJson || piece == kAll) bytes += RenderJsonReport(log, report, analysis).size();
        if (piece == kCsv || piece == kAll) bytes += QsoCsv(log).size();
        if (piece == kHtml || piece == kAll) bytes += RenderHtmlReport(log, report, analysis).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["output_bytes"] = static_cast<double>(bytes);
}

// okom-score --report --json --csv --report-html: the process from start to exit.
void BM_OkomScoreAllReports(benchmark::State& state) {
    const std::string log = GeneratedLogFile(static_cast<size_t>(state.range(0)));
    char folder[] = "/tmp/okom-reports-bench-XXXXXX";
    if (!mkdtemp(folder)) throw std::runtime_error("no scratch folder");
    const std::string out = folder;
    const std::string command = "'" + OwnBenchFolder() + "/okom-score' --report --json '" + out + "/r.json' --csv '" +
                                out + "/r.csv' --report-html '" + out + "/r.html' '" + log + "' >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("okom-score failed");
    }
    // A scratch folder left behind is no fault of the benchmark.
    if (std::system(("rm -rf '" + out + "'").c_str()) != 0) state.counters["scratch_left"] = 1;
}

// okom-score --compare OTHER LOG with every report: two stations' logs of
// the same size, both scored, side by side in the text, JSON and HTML.
void BM_OkomScoreCompare(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    const std::string log = GeneratedLogFile(n), other = GeneratedLogFile(n, 7);
    char folder[] = "/tmp/okom-compare-bench-XXXXXX";
    if (!mkdtemp(folder)) throw std::runtime_error("no scratch folder");
    const std::string out = folder;
    const std::string command = "'" + OwnBenchFolder() + "/okom-score' --report --json '" + out + "/r.json' --csv '" +
                                out + "/r.csv' --report-html '" + out + "/r.html' --compare '" + other + "' '" + log +
                                "' >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("okom-score failed");
    }
    if (std::system(("rm -rf '" + out + "'").c_str()) != 0) state.counters["scratch_left"] = 1;
}

// okom-score alone on the same log, for comparison.
void BM_OkomScorePage(benchmark::State& state) {
    const std::string command = "'" + OwnBenchFolder() + "/okom-score' '" +
                                GeneratedLogFile(static_cast<size_t>(state.range(0))) + "' >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("okom-score failed");
    }
}

}  // namespace

BENCHMARK(BM_Reports)
    ->ArgNames({"qsos", "report"})
    ->Args({12000, kText})
    ->Args({12000, kJson})
    ->Args({12000, kCsv})
    ->Args({12000, kHtml})
    ->Args({12000, kAll})
    ->Args({13000, kAll})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_OkomScorePage)->Arg(12000)->Arg(13000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OkomScoreAllReports)->Arg(12000)->Arg(13000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OkomScoreCompare)->Arg(13000)->Unit(benchmark::kMillisecond)->UseRealTime();
