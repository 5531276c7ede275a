#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "base/version.h"
#include "cli/check/reports.h"
#include "crosscheck/parallel_for.h"

namespace {

using Json = nlohmann::ordered_json;

const char* DefectName(QsoDefect d) {
    switch (d) {
        case QsoDefect::WrongBand: return "band";
        case QsoDefect::WrongMode: return "mode";
        case QsoDefect::NoNumber: return "number";
        case QsoDefect::District: return "district";
        case QsoDefect::Dupe: return "dupe";
    }
    return "unknown";
}

Json TotalsJson(const ScoreTotals& t) {
    return Json{{"score", t.score}, {"qsos", t.qsos}, {"points", t.points}, {"dxcc", t.dxcc},
                {"districts", t.districts}, {"dupes", t.dupes}, {"bad", t.bad}};
}

std::string TimeText(const COleDateTime& t) {
    return t.Status() == COleDateTime::null ? std::string() : t.Format("%Y-%m-%d %H:%M");
}

std::string EntrantJson(const CheckRun& run, size_t rank) {
        size_t i = run.ranking[rank];
        const EntrantLog& e = run.folder.entrants[i];
        const LogJudgement& judged = run.judged[i];
        const EntrantScores& s = run.scores[i];
        Json counts = Json::object();
        std::vector<int> c = VerdictCounts(judged);
        for (int v = 0; v < kCrossVerdictCount; ++v) counts[std::string(VerdictName(static_cast<CrossVerdict>(v)))] = c[static_cast<size_t>(v)];
        Json qsos = Json::array();
        for (size_t k = 0; k < e.log.qsos.size(); ++k) {
            const LoggedQso& q = e.log.qsos[k];
            const QsoJudgement& j = judged.qsos[k];
            Json defects = Json::array();
            for (QsoDefect d : {QsoDefect::WrongBand, QsoDefect::WrongMode, QsoDefect::NoNumber, QsoDefect::District, QsoDefect::Dupe}) {
                if (HasDefect(s.defects[k], d)) defects.push_back(DefectName(d));
            }
            Json row = {{"line", q.line},     {"time", TimeText(q.time)}, {"freq_khz", (q.freqHz + 500) / 1000},
                        {"mode", q.mode},     {"call", q.call},           {"sent", q.exchSent},
                        {"received", q.exchRcvd}, {"verdict", VerdictName(j.verdict)}, {"defects", defects},
                        {"removed", s.removed[k] != 0}};
            if (j.verdict == CrossVerdict::BustedCall) row["correct_call"] = run.folder.entrants[static_cast<size_t>(j.otherLog)].call;
            if (j.otherLog >= 0) {
                const EntrantLog& other = run.folder.entrants[static_cast<size_t>(j.otherLog)];
                row["other"] = {{"file", other.file},
                                {"line", other.log.qsos[static_cast<size_t>(j.otherQso)].line},
                                {"call", other.call},
                                {"minutes_apart", j.minutesApart}};
            }
            qsos.push_back(std::move(row));
        }
        Json entrant = {{"rank", rank + 1},
                            {"call", e.call},
                            {"file", e.file},
                            {"format", e.log.format == LogFormat::Adif ? "adif" : "cabrillo"},
                            {"category", run.category[i]},
                            {"country", run.country[i]},
                            {"continent", run.continent[i]},
                            {"clock_offset", judged.clockOffset},
                            {"notes", e.notes},
                            {"problems", s.problems},
                            {"claimed", TotalsJson(s.claimed)},
                            {"checked", TotalsJson(s.checked)},
                            {"verdicts", counts},
                            {"qsos", std::move(qsos)}};
        return entrant.dump();
    }

}  // namespace

bool WriteResultsJson(const CheckRun& run, const std::function<bool(const std::string&)>& write) {
    Json root;
    root["tool"] = "okom-check";
    root["version"] = STATS_VERSION_TEXT;
    Json removed = Json::array();
    for (int v = 0; v < kCrossVerdictCount; ++v) {
        if (run.rules.Removes(static_cast<CrossVerdict>(v))) removed.push_back(VerdictName(static_cast<CrossVerdict>(v)));
    }
    root["options"] = {{"minutes", run.options.minutes},
                       {"clock_offsets", run.options.findClockOffsets},
                       {"start", TimeText(run.options.start)},
                       {"end", TimeText(run.options.end)},
                       {"removed", removed}};
    Json skipped = Json::array();
    for (const SkippedFile& f : run.folder.skipped) skipped.push_back({{"file", f.file}, {"reason", f.reason}});
    root["skipped"] = skipped;
    Json dups = Json::array();
    for (const DuplicateLog& d : run.folder.duplicates) dups.push_back({{"call", d.call}, {"used", d.used}, {"dropped", d.dropped}});
    root["duplicates"] = dups;
    // The entrants go out one at a time: a whole contest's QSOs as one JSON
    // value would take several times the memory of the logs.
    root["entrants"] = Json::array();
    std::string head = root.dump(1);
    head.erase(head.rfind("[]"));
    if (!write(head + "[\n")) return false;
    // Built a batch at a time on every thread, written in rank order.
    const size_t batch = std::max<size_t>(1, run.options.threads) * 8;
    std::vector<std::string> texts;
    for (size_t from = 0; from < run.ranking.size(); from += batch) {
        size_t count = std::min(batch, run.ranking.size() - from);
        texts.assign(count, std::string());
        ParallelFor(count, run.options.threads, [&](size_t k) { texts[k] = EntrantJson(run, from + k); });
        for (size_t k = 0; k < count; ++k) {
            if (!write((from + k ? ",\n" : "") + texts[k])) return false;
        }
    }
    return write("\n]\n}\n");
}
