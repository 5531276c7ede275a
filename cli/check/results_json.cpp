/*
 * Writes the whole run as one JSON document without ever holding it as one value. The head is a
 * normal JSON object cut off at its empty entrants list; the entrants follow as ready texts, and
 * the last piece closes what the cut left open. Each entrant's text is made the same way, its QSO
 * rows put in by hand behind the other fields. Worker threads build the texts from the run, which
 * they only read, while the calling thread alone hands them to the writer, in ranking order. The
 * commas and brackets between the pieces are therefore this code's own to keep right.
 */
#include <algorithm>
#include <functional>

#include "base/version.h"
#include "cli/check/reports.h"
#include "crosscheck/consensus.h"
#include "crosscheck/parallel_for.h"
#include "reports/json_text.h"

namespace {

// Strict: every log text went through ToUtf8 (JsonText), so a byte the
// library would have to replace is a fault to hear of.
std::string DumpCompact(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::strict); }

Json TotalsJson(const ScoreTotals& t) {
    return Json{{"score", t.score},         {"qsos", t.qsos},   {"points", t.points}, {"dxcc", t.dxcc},
                {"districts", t.districts}, {"dupes", t.dupes}, {"bad", t.bad}};
}

Json Texts(const std::vector<std::string>& texts) {
    Json list = Json::array();
    for (const std::string& t : texts) list.push_back(JsonText(t));
    return list;
}

// Filled key by key into the object's own list, as okom-score's QSOs are:
// an initializer list would copy every value once more.
class JsonFields {
public:
    // The count only reserves room, so that adding fields does not move the earlier ones; it is no
    // limit.
    explicit JsonFields(size_t count) { m_fields.reserve(count); }
    template <typename Value>
    JsonFields& Add(const char* name, Value&& value) {
        // Appended without a search for an earlier field of the same name.
        m_fields.emplace_back(name, Json(std::forward<Value>(value)));
        return *this;
    }
    // To be called last: it moves away the object that m_fields refers to.
    Json Take() { return Json(std::move(m_object)); }

private:
    // Must stay declared before m_fields, which is bound to the list inside it; members are
    // initialized in the order of declaration.
    Json m_object = Json::object();
    Json::object_t& m_fields = m_object.get_ref<Json::object_t&>();
};

// One QSO row: the log's texts through ToUtf8, as every report of the tools
// has them.
Json QsoJson(const CheckRun& run, const LoggedQso& q, const QsoJudgement& j, int clockOffset, const ConsensusNote* note,
             const OverrideRow* decided, uint8_t defects, bool removed) {
    // The defects are bits of one byte; each one set becomes its name, and a QSO with none gets an
    // empty list.
    Json defectList = Json::array();
    for (const QsoDefectSpelling& d : kQsoDefects) {
        if (HasDefect(defects, d.defect)) defectList.push_back(d.name);
    }
    JsonFields row(18);
    row.Add("line", q.line).Add("time", JsonTime(q.time));
    // The time as logged is always written above; this field is there only for a log whose clock
    // was found to be off.
    if (clockOffset != 0) row.Add("corrected_time", JsonTime(CorrectedTime(q.time, clockOffset)));
    // Rounds to the nearest kHz: 14250499 Hz gives 14250, and 14250500 Hz gives 14251.
    row.Add("freq_khz", (q.freqHz + 500) / 1000)
        .Add("mode", JsonText(q.mode))
        .Add("call", JsonText(q.call))
        .Add("sent", JsonText(q.exchSent))
        .Add("received", JsonText(q.exchRcvd))
        .Add("verdict", std::string(VerdictName(j.verdict)))
        .Add("defects", std::move(defectList))
        .Add("removed", removed);
    if (decided)
        row.Add("override",
                Json{{"action", decided->remove ? "remove" : "keep"}, {"reason", JsonText(decided->reason)}});
    if (note) {
        // A note is about either the call or the exchange: an empty call means that the exchange
        // is what the other logs agree on.
        if (!note->call.empty())
            row.Add("correct_call", JsonText(note->call));
        else
            row.Add("correct_exchange", JsonText(note->exchange));
        row.Add("agreeing_logs", note->logs);
    }
    // A negative index means that no other log's QSO belongs to this one. It has to be tested
    // before the cast to size_t, which would turn -1 into a huge index.
    if (j.otherLog >= 0) {
        const EntrantLog& other = run.folder.entrants[static_cast<size_t>(j.otherLog)];
        if (j.verdict == CrossVerdict::BustedCall) {
            row.Add("correct_call", JsonText(other.call));
            if (j.exchangeToo) row.Add("exchange_too", true);
        }
        JsonFields match(4);
        match.Add("file", JsonText(other.file))
            .Add("line", other.log.qsos[static_cast<size_t>(j.otherQso)].line)
            .Add("call", JsonText(other.call))
            .Add("minutes_apart", j.minutesApart);
        row.Add("other", match.Take());
    }
    return row.Take();
}

// The QSO rows are most of the file: each is made and written out on its
// own, so a log's QSOs are never one JSON value.
void AppendQsos(std::string& out, const CheckRun& run, size_t i) {
    const EntrantLog& e = run.folder.entrants[i];
    const LogJudgement& judged = run.judged[i];
    const EntrantScores& s = run.scores[i];
    out += "\"qsos\":[";
    for (size_t k = 0; k < e.log.qsos.size(); ++k) {
        out += k ? ",\n" : "\n";
        // The consensus note and the override are pointers that may be null, and QsoJson leaves
        // out their fields then. The index k is shared by the log's QSOs, their judgements,
        // defects and removal marks.
        out += DumpCompact(QsoJson(run, e.log.qsos[k], judged.qsos[k], judged.clockOffset, FindConsensus(judged, k),
                                   OverrideOf(run, i, k), s.defects[k], s.removed[k] != 0));
    }
    out += "]";
}

std::string EntrantJson(const CheckRun& run, size_t rank) {
    // `rank` is a place in the ranking counted from 0, while `i` is the entrant's index, which the
    // run's other lists go by.
    size_t i = run.ranking[rank];
    const EntrantLog& e = run.folder.entrants[i];
    const LogJudgement& judged = run.judged[i];
    const EntrantScores& s = run.scores[i];
    Json counts = Json::object();
    std::vector<int> c = VerdictCounts(judged);
    // Every verdict gets its key, also with a count of 0, so a reader need not test for a missing
    // one.
    for (int v = 0; v < kCrossVerdictCount; ++v) {
        counts[std::string(VerdictName(static_cast<CrossVerdict>(v)))] = c[static_cast<size_t>(v)];
    }
    Json entrant = {{"rank", rank + 1},
                    {"call", JsonText(e.call)},
                    {"file", JsonText(e.file)},
                    {"format", e.log.format == LogFormat::Adif ? "adif" : "cabrillo"},
                    {"category", JsonText(run.category[i].Text())},
                    {"category_fields",
                     {{"operator", JsonText(run.category[i].op)},
                      {"band", JsonText(run.category[i].band)},
                      {"power", JsonText(run.category[i].power)},
                      {"transmitter", JsonText(run.category[i].transmitter)},
                      {"overlay", JsonText(run.category[i].overlay)}}},
                    {"district", JsonText(run.district[i])},
                    {"country", JsonText(run.country[i])},
                    {"continent", JsonText(run.continent[i])},
                    {"clock_offset", judged.clockOffset},
                    {"clock_offset_from", judged.matchedForOffset},
                    {"clock_offset_compared", judged.comparedForOffset},
                    {"notes", Texts(e.notes)},
                    {"problems", Texts(s.problems)},
                    {"claimed", TotalsJson(s.claimed)},
                    {"checked", TotalsJson(s.checked)},
                    {"verdicts", counts}};
    // The compact text ends right at its brace, with no space or newline after it, so {"rank":1,
    // ... } becomes {"rank":1, ... ,"qsos":[ ... ]}. The comma is right because the object is
    // never empty.
    std::string out = DumpCompact(entrant);
    out.back() = ',';  // the closing brace gives way to the QSOs
    AppendQsos(out, run, i);
    out += '}';
    return out;
}

}  // namespace

bool WriteResultsJson(const CheckRun& run, const std::function<bool(const std::string&)>& write) {
    Json root;
    root["tool"] = "okom-check";
    root["formatVersion"] = kResultsJsonVersion;
    root["version"] = STATS_VERSION_TEXT;
    Json removed = Json::array();
    for (int v = 0; v < kCrossVerdictCount; ++v) {
        if (run.rules.Removes(static_cast<CrossVerdict>(v)))
            removed.push_back(VerdictName(static_cast<CrossVerdict>(v)));
    }
    root["options"] = {{"minutes", run.options.minutes},
                       {"clock_offsets", run.options.findClockOffsets},
                       {"start", JsonTime(run.options.start)},
                       {"end", JsonTime(run.options.end)},
                       {"removed", removed},
                       {"portable", run.options.portableLenient ? "lenient" : "strict"},
                       {"consensus_logs", run.options.consensusLogs},
                       {"consensus_minutes", run.options.consensusMinutes}};
    Json skipped = Json::array();
    for (const SkippedFile& f : run.folder.skipped)
        skipped.push_back({{"file", JsonText(f.file)}, {"reason", JsonText(f.reason)}});
    root["skipped"] = skipped;
    Json dups = Json::array();
    for (const DuplicateLog& d : run.folder.duplicates)
        dups.push_back({{"call", JsonText(d.call)},
                        {"used", JsonText(d.used)},
                        {"dropped", JsonText(d.dropped)},
                        {"why", JsonText(d.why)}});
    root["duplicates"] = dups;
    Json unmatched = Json::array();
    for (const std::string& u : run.unmatchedOverrides) unmatched.push_back(JsonText(u));
    root["overrides_unmatched"] = unmatched;
    // The entrants go out one at a time: a whole contest's QSOs as one JSON
    // value would take several times the memory of the logs.
    root["entrants"] = Json::array();
    std::string head = root.dump(1, ' ', false, Json::error_handler_t::strict);
    // Searched from the end, because an earlier list such as "skipped" may be empty too, or a text
    // may hold "[]". The cut also drops the root's closing brace, which the last write puts back.
    head.erase(head.rfind("[]"));
    if (!write(head + "[\n")) return false;
    // Built a batch at a time on every thread, written in rank order.
    const size_t batch = std::max<size_t>(1, run.options.threads) * 8;
    std::vector<std::string> texts;
    for (size_t from = 0; from < run.ranking.size(); from += batch) {
        size_t count = std::min(batch, run.ranking.size() - from);
        // Sized before the threads start, so each fills its own place and none moves the vector.
        texts.assign(count, std::string());
        ParallelFor(count, run.options.threads, [&](size_t k) { texts[k] = EntrantJson(run, from + k); });
        for (size_t k = 0; k < count; ++k) {
            // Only the very first entrant, where from + k is 0, has no comma before it; the first
            // of a later batch needs one. A failed write ends the work without building further
            // batches.
            if (!write((from + k ? ",\n" : "") + texts[k])) return false;
        }
    }
    // Closes the entrants list and the root. With no entrants the list is just "[", blank lines
    // and "]", which is still valid JSON.
    return write("\n]\n}\n");
}
