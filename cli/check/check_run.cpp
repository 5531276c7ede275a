/*
 * Runs the whole check over the entrants' logs: they are matched against each other, manual
 * overrides are tied to their QSOs, each log is scored in parallel, and the entrants are ranked.
 * The results lie in vectors of the run that share one index, the entrant's place in
 * run.folder.entrants, so that list must not be reordered afterwards. The small functions before
 * RunCheck format or look up parts of these results.
 */
#include "cli/check/check_run.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <new>

#include "base/text.h"
#include "crosscheck/parallel_for.h"

std::string QsoLine(const LoggedQso& q, const std::string& ownCall) {
    std::string mode = q.mode == "SSB" ? "PH" : q.mode;
    // Adding 500 before the division rounds to the nearest kHz: 14250600 Hz prints as 14251,
    // 14250499 Hz as 14250. The QSO's own call goes first; the log's call fills in when it is
    // empty.
    return FormatText("QSO: %5llu %s %s %-13s %-3s %-6s %-13s %-3s %s",
                      static_cast<unsigned long long>((q.freqHz + 500) / 1000), mode.c_str(),
                      q.time.Format("%Y-%m-%d %H%M").c_str(), (q.ownCall.empty() ? ownCall : q.ownCall).c_str(),
                      q.rstSent.c_str(), q.exchSent.c_str(), q.call.c_str(), q.rstRcvd.c_str(), q.exchRcvd.c_str());
}

// Positive is fast, negative slow: -1 gives "1 minute slow", 125 gives "125 minutes fast (2 h 5
// min)", and 0 gives no text.
std::string ClockOffsetText(int clockOffset) {
    if (clockOffset == 0) return std::string();
    int minutes = std::abs(clockOffset);
    std::string out = FormatText("%d minute%s %s", minutes, minutes == 1 ? "" : "s", clockOffset > 0 ? "fast" : "slow");
    if (minutes >= 60) out += FormatText(" (%d h %d min)", minutes / 60, minutes % 60);
    return out;
}

// The bounds tests also cover the normal empty cases: no overrides at all, or a log that none of
// them names. The pointer is into run.overrides and lasts only while that vector is unchanged.
const OverrideRow* OverrideOf(const CheckRun& run, size_t entrant, size_t qso) {
    if (entrant >= run.overrideOf.size() || qso >= run.overrideOf[entrant].size()) return nullptr;
    int32_t row = run.overrideOf[entrant][qso];
    return row < 0 ? nullptr : &run.overrides[static_cast<size_t>(row)];
}

std::vector<int> VerdictCounts(const LogJudgement& judged) {
    std::vector<int> counts(kCrossVerdictCount, 0);
    for (const QsoJudgement& j : judged.qsos) ++counts[static_cast<size_t>(j.verdict)];
    return counts;
}

namespace {

// Each override row to the QSO it names; the rows that name none are
// listed. A later row for the same QSO overrules an earlier one.
// The district an OK/OM station sent most: letters, not a serial.
std::string DistrictSent(const LogFile& log) {
    std::map<std::string, int> sent;
    for (const LoggedQso& q : log.qsos) {
        std::string x = ToUpperAscii(TrimWhiteSpace(q.exchSent));
        // Only an exchange made wholly of digits is skipped; one that mixes digits and letters
        // counts.
        if (!x.empty() && !std::all_of(x.begin(), x.end(), [](char c) { return c >= '0' && c <= '9'; })) ++sent[x];
    }
    std::string best;
    int most = 0;
    for (const auto& [x, n] : sent) {
        // The map runs in alphabetical order and only a larger count replaces the best, so a tie
        // goes to the first by alphabet. A log with no such exchange gives "".
        if (n > most) {
            best = x;
            most = n;
        }
    }
    return best;
}

// Leaves overrideOf empty without overrides; otherwise it has one list per entrant, itself empty
// until a row matches a QSO of that log. An entry is an index into run.overrides, or -1 for none.
void ApplyOverrides(CheckRun& run) {
    run.overrideOf.clear();
    run.unmatchedOverrides.clear();
    if (run.overrides.empty()) return;
    const std::vector<EntrantLog>& entrants = run.folder.entrants;
    run.overrideOf.resize(entrants.size());
    std::map<std::string, size_t> byFile;
    for (size_t i = 0; i < entrants.size(); ++i) byFile[entrants[i].file] = i;
    for (size_t r = 0; r < run.overrides.size(); ++r) {
        const OverrideRow& row = run.overrides[r];
        std::string where =
            "override line " + std::to_string(row.row) + " (" + row.file + " line " + std::to_string(row.line) + ")";
        auto it = byFile.find(row.file);
        if (it == byFile.end()) {
            run.unmatchedOverrides.push_back(where + " names no log used");
            continue;
        }
        const std::vector<LoggedQso>& qsos = entrants[it->second].log.qsos;
        // Rows name a QSO by its line in the log file, not by its position in the list.
        auto q = std::find_if(qsos.begin(), qsos.end(), [&](const LoggedQso& x) { return x.line == row.line; });
        if (q == qsos.end()) {
            run.unmatchedOverrides.push_back(where + " names no QSO of that log");
            continue;
        }
        std::vector<int32_t>& of = run.overrideOf[it->second];
        if (of.empty()) of.assign(qsos.size(), -1);
        // Example: override index 2 naming the fifth QSO of a log sets of[4] to 2.
        of[static_cast<size_t>(q - qsos.begin())] = static_cast<int32_t>(r);
    }
}

}  // namespace

// The folder, options, rules, overrides and categoriesByCall must be filled in before the call.
// The step callback may be empty; it hears "match" after the cross-check and "score" before the
// ranking is sorted.
void RunCheck(CheckRun& run, const CtyDatabase& cty, const std::function<void(const char*)>& step) {
    auto done = [&](const char* name) {
        if (step) step(name);
    };
    const std::vector<EntrantLog>& entrants = run.folder.entrants;
    std::vector<EntrantQsos> input;
    input.reserve(entrants.size());
    // The input holds pointers to the logs' QSO lists, not copies, so the logs must stay put
    // during the cross-check.
    for (const EntrantLog& e : entrants) input.push_back({e.call, &e.log.qsos});
    run.judged = CrossCheck(input, run.options);
    done("match");
    ApplyOverrides(run);
    // All result vectors get their full size before the parallel part. Each pass then writes only
    // at its own index i, which is why no lock is needed.
    run.scores.assign(entrants.size(), EntrantScores());
    run.country.assign(entrants.size(), std::string());
    run.continent.assign(entrants.size(), std::string());
    run.category.assign(entrants.size(), EntrantCategory());
    run.district.assign(entrants.size(), std::string());
    ParallelFor(entrants.size(), run.options.threads, [&](size_t i) {
        try {
            // Per QSO, 1 means an override removes it, 0 that an override keeps it, and -1 that no
            // override applies. The list stays empty for a log without matched overrides.
            std::vector<signed char> forced;
            if (!run.overrideOf.empty() && !run.overrideOf[i].empty()) {
                forced.assign(run.overrideOf[i].size(), -1);
                for (size_t k = 0; k < forced.size(); ++k) {
                    int32_t row = run.overrideOf[i][k];
                    if (row >= 0) forced[k] = run.overrides[static_cast<size_t>(row)].remove ? 1 : 0;
                }
            }
            run.scores[i] =
                ScoreEntrant(entrants[i], run.judged[i], run.rules, cty, run.options.start, run.options.end, forced);
        } catch (const std::bad_alloc&) {
            // Running out of memory costs this log its scores, not the whole run. Both lists still
            // get one zero per QSO, so they can be indexed like the log's QSOs.
            run.scores[i] = EntrantScores();
            run.scores[i].defects.assign(entrants[i].log.qsos.size(), 0);
            run.scores[i].removed.assign(entrants[i].log.qsos.size(), 0);
            run.scores[i].problems.push_back("not enough memory to score the log: its scores are left at 0");
        }
        CallCountry c = cty.Lookup(entrants[i].call);
        run.country[i] = c.prefix;
        run.continent[i] = c.continent;
        run.category[i] = CategoryFromHeader(entrants[i].log);
        // A Cabrillo log's own category wins over the CSV row; an ADIF log takes the row whenever
        // there is one.
        if (entrants[i].log.format == LogFormat::Adif || !run.category[i].known) {
            auto it = run.categoriesByCall.find(entrants[i].call);
            if (it != run.categoriesByCall.end()) run.category[i] = it->second;
        }
        run.district[i] = DistrictSent(entrants[i].log);
    });
    // This runs after the parallel part because each entry goes into another log's list. Example:
    // QSO 7 of log 3 miscopied log 1, so copiedWrong[1] receives {3, 7}.
    run.copiedWrong.assign(entrants.size(), {});
    for (size_t l = 0; l < entrants.size(); ++l) {
        for (size_t k = 0; k < run.judged[l].qsos.size(); ++k) {
            const QsoJudgement& j = run.judged[l].qsos[k];
            bool wrong = j.verdict == CrossVerdict::BustedCall || j.verdict == CrossVerdict::BustedExchange;
            if (wrong && j.otherLog >= 0 && static_cast<size_t>(j.otherLog) != l) {
                run.copiedWrong[static_cast<size_t>(j.otherLog)].push_back({l, k});
            }
        }
    }
    done("score");
    run.ranking.resize(entrants.size());
    // The ranking sorts indices and leaves the entrants and their results in place.
    for (size_t i = 0; i < entrants.size(); ++i) run.ranking[i] = i;
    std::sort(run.ranking.begin(), run.ranking.end(), [&](size_t a, size_t b) {
        // The highest checked score comes first, and equal scores are ordered by call.
        if (run.scores[a].checked.score != run.scores[b].checked.score)
            return run.scores[a].checked.score > run.scores[b].checked.score;
        return entrants[a].call < entrants[b].call;
    });
}
