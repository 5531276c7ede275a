#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "base/text.h"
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

// A JSON string of a log's bytes: UTF-8 as it stands; a text that is not
// UTF-8 (Latin-1 from an old logger) is read byte by byte as Latin-1, so the
// file stays valid JSON whatever the logs hold.
void AppendString(std::string& out, std::string_view text) {
    bool utf8 = true;
    for (size_t i = 0; i < text.size() && utf8;) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size() || (n == 2 && c < 0xC2)) utf8 = false;
        for (size_t k = 1; utf8 && k < n; ++k) utf8 = (static_cast<unsigned char>(text[i + k]) >> 6) == 2;
        i += n ? n : 1;
    }
    out += '"';
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || (c >= 0x80 && !utf8)) {
            AppendFormat(out, "\\u%04x", c);
        } else {
            out += ch;
        }
    }
    out += '"';
}

void AppendField(std::string& out, const char* name, std::string_view value) {
    out += '"';
    out += name;
    out += "\":";
    AppendString(out, value);
}

void AppendField(std::string& out, const char* name, long long value) {
    out += '"';
    out += name;
    out += "\":";
    out += std::to_string(value);
}

// The QSO rows are most of the file: written by hand, several times
// faster than building a JSON value for each.
void AppendQsos(std::string& out, const CheckRun& run, size_t i) {
    const EntrantLog& e = run.folder.entrants[i];
    const LogJudgement& judged = run.judged[i];
    const EntrantScores& s = run.scores[i];
    out += "\"qsos\":[";
    for (size_t k = 0; k < e.log.qsos.size(); ++k) {
        const LoggedQso& q = e.log.qsos[k];
        const QsoJudgement& j = judged.qsos[k];
        out += k ? ",\n{" : "\n{";
        AppendField(out, "line", q.line);
        out += ',';
        AppendField(out, "time", TimeText(q.time));
        out += ',';
        AppendField(out, "freq_khz", (q.freqHz + 500) / 1000);
        out += ',';
        AppendField(out, "mode", q.mode);
        out += ',';
        AppendField(out, "call", q.call);
        out += ',';
        AppendField(out, "sent", q.exchSent);
        out += ',';
        AppendField(out, "received", q.exchRcvd);
        out += ',';
        AppendField(out, "verdict", VerdictName(j.verdict));
        out += ",\"defects\":[";
        bool first = true;
        for (QsoDefect d : {QsoDefect::WrongBand, QsoDefect::WrongMode, QsoDefect::NoNumber, QsoDefect::District,
                            QsoDefect::Dupe}) {
            if (!HasDefect(s.defects[k], d)) continue;
            out += first ? "\"" : ",\"";
            out += DefectName(d);
            out += '"';
            first = false;
        }
        out += "],\"removed\":";
        out += s.removed[k] ? "true" : "false";
        if (j.otherLog >= 0) {
            const EntrantLog& other = run.folder.entrants[static_cast<size_t>(j.otherLog)];
            if (j.verdict == CrossVerdict::BustedCall) {
                out += ',';
                AppendField(out, "correct_call", other.call);
            }
            out += ",\"other\":{";
            AppendField(out, "file", other.file);
            out += ',';
            AppendField(out, "line", other.log.qsos[static_cast<size_t>(j.otherQso)].line);
            out += ',';
            AppendField(out, "call", other.call);
            out += ',';
            AppendField(out, "minutes_apart", j.minutesApart);
            out += '}';
        }
        out += '}';
    }
    out += "]";
}

std::string EntrantJson(const CheckRun& run, size_t rank) {
    size_t i = run.ranking[rank];
    const EntrantLog& e = run.folder.entrants[i];
    const LogJudgement& judged = run.judged[i];
    const EntrantScores& s = run.scores[i];
    Json counts = Json::object();
    std::vector<int> c = VerdictCounts(judged);
    for (int v = 0; v < kCrossVerdictCount; ++v) {
        counts[std::string(VerdictName(static_cast<CrossVerdict>(v)))] = c[static_cast<size_t>(v)];
    }
    Json entrant = {{"rank", rank + 1},
                    {"call", e.call},
                    {"file", e.file},
                    {"format", e.log.format == LogFormat::Adif ? "adif" : "cabrillo"},
                    {"category", run.category[i]},
                    {"country", run.country[i]},
                    {"continent", run.continent[i]},
                    {"clock_offset", judged.clockOffset},
                    {"clock_offset_from", judged.matchedForOffset},
                    {"notes", e.notes},
                    {"problems", s.problems},
                    {"claimed", TotalsJson(s.claimed)},
                    {"checked", TotalsJson(s.checked)},
                    {"verdicts", counts}};
    std::string out = entrant.dump(-1, ' ', false, Json::error_handler_t::replace);
    out.back() = ',';  // the closing brace gives way to the QSOs
    AppendQsos(out, run, i);
    out += '}';
    return out;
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
    std::string head = root.dump(1, ' ', false, Json::error_handler_t::replace);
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
