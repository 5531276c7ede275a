/*
 * Revises the verdicts of QSOs with stations that sent no log, using what the other logs copied.
 * The QSOs judged Unique or NotCheckable are gathered once by call, with corrected times, and two
 * passes read that table. The first turns a district that differs from the majority's into
 * BustedExchange; the second turns a Unique call near a well-attested one into BustedCall. Both
 * leave a note per changed QSO, and the notes end up sorted by QSO so that FindConsensus can
 * search them by halves.
 */
#include "crosscheck/consensus.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "base/text.h"
#include "crosscheck/call_distance.h"
#include "crosscheck/parallel_for.h"
#include "readers/band_plan.h"

namespace {

// One QSO with a station that sent no log.
struct Worked {
    std::string band;
    long long minute;  // corrected
    // Indices into `logs` and into that log's QSOs, which also address the judgement to change.
    int32_t log, qso;
    std::string exchange;  // as copied, upper case, trimmed
};

bool IsNumber(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The texts of a call less one character, and the call itself: two calls
// one change apart share one of them.
std::vector<std::string> Variants(const std::string& call) {
    // OK1AB and OK1AC meet in "OK1A" plus the marker \x01; OK1AB and OK1ABC meet in OK1AB itself.
    // Swapped neighbours meet too: OK1AB and OK1BA both give OK1A. The marker keeps a replaced
    // character distinct from a lost one.
    std::vector<std::string> out{call};
    if (call.size() > 16) return out;
    for (size_t k = 0; k < call.size(); ++k) out.push_back(call.substr(0, k) + '\x01' + call.substr(k + 1));
    for (size_t k = 0; k < call.size(); ++k) out.push_back(call.substr(0, k) + call.substr(k + 1));
    return out;
}

}  // namespace

// `judged` must run parallel to `logs` and already hold the verdicts and clock offsets of the
// matching.
void JudgeByConsensus(const std::vector<EntrantQsos>& logs, const CrossCheckOptions& o,
                      std::vector<LogJudgement>& judged) {
    // Past this point the threshold is at least 1, so a call for which nobody copied an exchange
    // (0 votes) fails it below.
    if (o.consensusLogs <= 0) return;
    std::unordered_set<std::string> submitted;
    for (const EntrantQsos& l : logs) submitted.insert(ToUpperAscii(TrimWhiteSpace(l.call)));
    // Every QSO with a station without a log, by the call copied.
    std::map<std::string, std::vector<Worked>> byCall;
    for (size_t l = 0; l < logs.size(); ++l) {
        if (!logs[l].qsos) continue;
        const std::vector<LoggedQso>& qsos = *logs[l].qsos;
        for (size_t i = 0; i < qsos.size() && i < judged[l].qsos.size(); ++i) {
            CrossVerdict v = judged[l].qsos[i].verdict;
            if (v != CrossVerdict::Unique && v != CrossVerdict::NotCheckable) continue;
            std::string call = ToUpperAscii(TrimWhiteSpace(qsos[i].call));
            if (submitted.count(call)) continue;
            // Each log's own clock error is taken out first, so that minutes from different logs
            // can be compared.
            long long minute = MinuteOf(CorrectedTime(qsos[i].time, judged[l].clockOffset));
            byCall[call].push_back({BandForFrequency(qsos[i].freqHz), minute, static_cast<int32_t>(l),
                                    static_cast<int32_t>(i), ToUpperAscii(TrimWhiteSpace(qsos[i].exchRcvd))});
        }
    }
    // The second pass finds its time window by binary search and depends on this order by band,
    // then minute.
    for (auto& [call, worked] : byCall) {
        std::sort(worked.begin(), worked.end(), [](const Worked& a, const Worked& b) {
            return std::tie(a.band, a.minute, a.log) < std::tie(b.band, b.minute, b.log);
        });
    }
    auto logsWorking = [](const std::vector<Worked>& worked) {
        std::vector<int32_t> l;
        for (const Worked& w : worked) l.push_back(w.log);
        std::sort(l.begin(), l.end());
        return static_cast<int>(std::unique(l.begin(), l.end()) - l.begin());
    };

    // The district most logs copied from an OK/OM station without a log:
    // one vote per log and district.
    for (auto& [call, worked] : byCall) {
        std::map<std::string, std::vector<int32_t>> votes;
        for (const Worked& w : worked) {
            if (!w.exchange.empty()) votes[w.exchange].push_back(w.log);
        }
        int voters = 0;
        std::string best;
        int bestVotes = 0;
        for (auto& [exchange, voting] : votes) {
            std::sort(voting.begin(), voting.end());
            int n = static_cast<int>(std::unique(voting.begin(), voting.end()) - voting.begin());
            // A log that copied two different districts from the station counts once for each, so
            // this can exceed the number of logs.
            voters += n;
            if (n > bestVotes) {
                bestVotes = n;
                best = exchange;
            }
        }
        // Serials differ from QSO to QSO: only a district can be agreed on.
        if (IsNumber(best) || bestVotes < o.consensusLogs || bestVotes * 2 <= voters) continue;
        for (const Worked& w : worked) {
            if (w.exchange.empty() || w.exchange == best) continue;
            LogJudgement& lj = judged[static_cast<size_t>(w.log)];
            lj.qsos[static_cast<size_t>(w.qso)].verdict = CrossVerdict::BustedExchange;
            lj.consensus.push_back({w.qso, call, best, bestVotes});
        }
    }

    // The calls several logs worked, by their variants.
    std::unordered_map<std::string, std::vector<const std::string*>> byVariant;
    // The index holds pointers to the keys of `byCall`, which stay valid because the map is not
    // changed from here on.
    for (const auto& [call, worked] : byCall) {
        if (logsWorking(worked) < o.consensusLogs) continue;
        for (const std::string& v : Variants(call)) byVariant[v].push_back(&call);
    }
    std::vector<std::vector<ConsensusNote>> found(logs.size());
    // Each worker writes only to its own log's entries in `judged` and `found`; the shared tables
    // are just read. Verdicts changed here do not alter the evidence, which was collected
    // beforehand.
    ParallelFor(logs.size(), o.threads, [&](size_t l) {
        if (!logs[l].qsos) return;
        const std::vector<LoggedQso>& qsos = *logs[l].qsos;
        for (size_t i = 0; i < qsos.size() && i < judged[l].qsos.size(); ++i) {
            if (judged[l].qsos[i].verdict != CrossVerdict::Unique) continue;
            std::string copied = ToUpperAscii(TrimWhiteSpace(qsos[i].call));
            std::string band = BandForFrequency(qsos[i].freqHz);
            long long minute = MinuteOf(CorrectedTime(qsos[i].time, judged[l].clockOffset));
            std::vector<const std::string*> candidates;
            for (const std::string& v : Variants(copied)) {
                auto it = byVariant.find(v);
                if (it != byVariant.end()) candidates.insert(candidates.end(), it->second.begin(), it->second.end());
            }
            // Two calls can share several variants, so the same candidate may turn up more than
            // once.
            std::sort(candidates.begin(), candidates.end());
            candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
            const std::string* best = nullptr;
            int bestLogs = 0, bestCost = 0;
            for (const std::string* call : candidates) {
                if (*call == copied || !IsNearCall(copied, *call)) continue;
                // The other logs that worked it on the band around then.
                const std::vector<Worked>& worked = byCall.at(*call);
                // The window includes both ends: with minute 600 and a tolerance of 10, QSOs from
                // 590 to 610 count.
                auto lo =
                    std::lower_bound(worked.begin(), worked.end(), std::make_tuple(band, minute - o.consensusMinutes),
                                     [](const Worked& w, const auto& k) { return std::tie(w.band, w.minute) < k; });
                std::vector<int32_t> others;
                for (auto it = lo; it != worked.end() && it->band == band && it->minute <= minute + o.consensusMinutes;
                     ++it) {
                    // A log cannot support a correction of its own QSO.
                    if (it->log != static_cast<int32_t>(l)) others.push_back(it->log);
                }
                std::sort(others.begin(), others.end());
                int n = static_cast<int>(std::unique(others.begin(), others.end()) - others.begin());
                int cost = CallSoundCost(copied, *call, 8);
                // More logs win whatever the sound; the cost only breaks a tie, so with 4 logs
                // each a cost of 1 beats 2. A candidate nobody worked in the window is never
                // chosen.
                if (n > bestLogs || (n == bestLogs && best && cost < bestCost)) {
                    best = call;
                    bestLogs = n;
                    bestCost = cost;
                }
            }
            // The threshold applies again because the earlier count covered all bands and times,
            // this one only the window.
            if (!best || bestLogs < o.consensusLogs) continue;
            judged[l].qsos[i].verdict = CrossVerdict::BustedCall;
            found[l].push_back({static_cast<int32_t>(i), *best, std::string(), bestLogs});
        }
    });
    for (size_t l = 0; l < logs.size(); ++l) {
        auto& c = judged[l].consensus;
        c.insert(c.end(), found[l].begin(), found[l].end());
        // The first pass added its notes call by call, so they need sorting even when the second
        // found nothing.
        std::sort(c.begin(), c.end(), [](const ConsensusNote& a, const ConsensusNote& b) { return a.qso < b.qso; });
    }
}

const ConsensusNote* FindConsensus(const LogJudgement& judged, size_t qso) {
    // The search stops at the first note not before `qso`, which may belong to a later QSO, hence
    // the equality check. The pointer returned points into `judged.consensus` and lasts only while
    // that vector is unchanged.
    auto it = std::lower_bound(judged.consensus.begin(), judged.consensus.end(), qso,
                               [](const ConsensusNote& n, size_t q) { return static_cast<size_t>(n.qso) < q; });
    return it != judged.consensus.end() && static_cast<size_t>(it->qso) == qso ? &*it : nullptr;
}
