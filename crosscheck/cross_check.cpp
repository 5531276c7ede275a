#include "crosscheck/cross_check.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "base/text.h"
#include "crosscheck/call_distance.h"
#include "crosscheck/parallel_for.h"
#include "readers/band_plan.h"

long long MinuteOf(const COleDateTime& time) { return std::llround(time.Days() * 1440.0); }

namespace {

std::string_view Trimmed(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool SameExchange(const std::string& copiedText, const std::string& sentText) {
    std::string_view copied = Trimmed(copiedText), sent = Trimmed(sentText);
    if (copied.empty() || sent.empty()) return true;
    if (AllDigits(copied) && AllDigits(sent)) {
        while (copied.size() > 1 && copied.front() == '0') copied.remove_prefix(1);
        while (sent.size() > 1 && sent.front() == '0') sent.remove_prefix(1);
        return copied == sent;
    }
    return EqualsIgnoreCase(copied, sent);
}

namespace {

// The search window for the clock offsets: wide enough for two clocks
// that run off in opposite directions.
constexpr int kOffsetWindow = 20;
// An offset is believed when this many QSOs match and most of them agree.
constexpr int kOffsetMinSamples = 8;

enum : uint8_t { kUnmatched, kExact, kNearConfirmed, kNearBusted };

struct Qso {
    int32_t call;  // interned copied call
    int32_t band;  // interned band text
    int32_t mode;  // interned mode
    int32_t log;
    int32_t index;
    int32_t target;  // the log of the copied call, -1 when it sent none (or is the own)
    long long minute;
    bool inPeriod;
};

class Interner {
public:
    int32_t Id(const std::string& text) {
        auto [it, fresh] = m_ids.try_emplace(text, static_cast<int32_t>(m_texts.size()));
        if (fresh) m_texts.push_back(&it->first);
        return it->second;
    }
    int32_t Find(const std::string& text) const {
        auto it = m_ids.find(text);
        return it == m_ids.end() ? -1 : it->second;
    }
    const std::string& Text(int32_t id) const { return *m_texts[static_cast<size_t>(id)]; }
    size_t size() const { return m_texts.size(); }

private:
    std::unordered_map<std::string, int32_t> m_ids;
    std::vector<const std::string*> m_texts;
};

struct Edge {
    long long distance;
    int tie;  // the edit distance of a near match
    long long minuteA;
    int32_t a, b;
    bool operator<(const Edge& o) const {
        if (distance != o.distance) return distance < o.distance;
        if (tie != o.tie) return tie < o.tie;
        if (minuteA != o.minuteA) return minuteA < o.minuteA;
        if (a != o.a) return a < o.a;
        return b < o.b;
    }
};

class Checker {
public:
    Checker(const std::vector<EntrantQsos>& logs, const CrossCheckOptions& options) : m_logs(logs), m_o(options) {}

    std::vector<LogJudgement> Run() {
        Flatten();
        IndexByTarget();
        m_offset.assign(m_logs.size(), 0);
        m_offsetSamples.assign(m_logs.size(), 0);
        if (m_o.findClockOffsets) FindClockOffsets();
        MatchExactly();
        MatchNearCalls();
        return Judge();
    }

private:
    const LoggedQso& Logged(const Qso& q) const { return (*m_logs[static_cast<size_t>(q.log)].qsos)[static_cast<size_t>(q.index)]; }
    long long Corrected(const Qso& q) const { return q.minute - m_offset[static_cast<size_t>(q.log)]; }

    void Flatten() {
        size_t total = 0;
        for (const EntrantQsos& l : m_logs) total += l.qsos ? l.qsos->size() : 0;
        m_q.reserve(total);
        m_begin.reserve(m_logs.size() + 1);
        m_ownCall.resize(m_logs.size());
        for (size_t l = 0; l < m_logs.size(); ++l) m_ownCall[l] = m_calls.Id(ToUpperAscii(TrimWhiteSpace(m_logs[l].call)));
        m_logOfCall.assign(m_calls.size(), -1);
        for (size_t l = 0; l < m_logs.size(); ++l) {
            int32_t& owner = m_logOfCall[static_cast<size_t>(m_ownCall[l])];
            if (owner < 0) owner = static_cast<int32_t>(l);
        }
        long long start = m_o.start.Status() == COleDateTime::null ? LLONG_MIN : MinuteOf(m_o.start);
        long long end = m_o.end.Status() == COleDateTime::null ? LLONG_MAX : MinuteOf(m_o.end);
        for (size_t l = 0; l < m_logs.size(); ++l) {
            m_begin.push_back(m_q.size());
            if (!m_logs[l].qsos) continue;
            const std::vector<LoggedQso>& qsos = *m_logs[l].qsos;
            for (size_t i = 0; i < qsos.size(); ++i) {
                const LoggedQso& lq = qsos[i];
                Qso q;
                q.call = m_calls.Id(ToUpperAscii(TrimWhiteSpace(lq.call)));
                q.band = m_bands.Id(BandForFrequency(lq.freqHz));
                q.mode = m_modes.Id(ToUpperAscii(lq.mode));
                q.log = static_cast<int32_t>(l);
                q.index = static_cast<int32_t>(i);
                q.minute = MinuteOf(lq.time);
                q.inPeriod = lq.time.Status() == COleDateTime::valid && q.minute >= start && q.minute < end;
                m_q.push_back(q);
            }
        }
        m_begin.push_back(m_q.size());
        m_logOfCall.resize(m_calls.size(), -1);
        for (Qso& q : m_q) {
            int32_t t = m_logOfCall[static_cast<size_t>(q.call)];
            q.target = t == q.log ? -1 : t;
        }
        m_partner.assign(m_q.size(), -1);
        m_kind.assign(m_q.size(), kUnmatched);
    }

    // Per log, its QSOs with stations that sent a log, by that log, band,
    // mode and time: the QSOs of A with B are one range of A's list.
    void IndexByTarget() {
        m_byTarget.resize(m_logs.size());
        ParallelFor(m_logs.size(), m_o.threads, [&](size_t l) {
            std::vector<int32_t>& list = m_byTarget[l];
            for (size_t g = m_begin[l]; g < m_begin[l + 1]; ++g) {
                if (m_q[g].target >= 0 && m_q[g].inPeriod) list.push_back(static_cast<int32_t>(g));
            }
            std::sort(list.begin(), list.end(), [&](int32_t x, int32_t y) {
                const Qso &a = m_q[static_cast<size_t>(x)], &b = m_q[static_cast<size_t>(y)];
                if (a.target != b.target) return a.target < b.target;
                if (a.band != b.band) return a.band < b.band;
                if (a.mode != b.mode) return a.mode < b.mode;
                if (a.minute != b.minute) return a.minute < b.minute;
                return x < y;
            });
        });
    }

    // The QSOs of log l with the station of log t.
    std::pair<const int32_t*, const int32_t*> Range(size_t l, int32_t t) const {
        const std::vector<int32_t>& list = m_byTarget[l];
        auto lo = std::lower_bound(list.begin(), list.end(), t,
                                   [&](int32_t g, int32_t target) { return m_q[static_cast<size_t>(g)].target < target; });
        auto hi = lo;
        while (hi != list.end() && m_q[static_cast<size_t>(*hi)].target == t) ++hi;
        return {list.data() + (lo - list.begin()), list.data() + (hi - list.begin())};
    }

    template <typename Visit>
    void ForEachPartnerLog(size_t l, Visit visit) const {
        const std::vector<int32_t>& list = m_byTarget[l];
        for (size_t i = 0; i < list.size();) {
            int32_t t = m_q[static_cast<size_t>(list[i])].target;
            size_t j = i;
            while (j < list.size() && m_q[static_cast<size_t>(list[j])].target == t) ++j;
            visit(t, list.data() + i, list.data() + j);
            i = j;
        }
    }

    // Each log's clock against the others': the differences of its QSOs'
    // times from their nearest counterparts, taken from the median after the
    // others' own offsets are allowed for, a few rounds until they settle.
    void FindClockOffsets() {
        std::vector<std::vector<std::pair<int, int32_t>>> samples(m_logs.size());
        ParallelFor(m_logs.size(), m_o.threads, [&](size_t l) {
            ForEachPartnerLog(l, [&](int32_t t, const int32_t* a, const int32_t* aEnd) {
                auto [b, bEnd] = Range(static_cast<size_t>(t), static_cast<int32_t>(l));
                for (const int32_t* pa = a; pa != aEnd; ++pa) {
                    const Qso& qa = m_q[static_cast<size_t>(*pa)];
                    long long best = kOffsetWindow + 1;
                    for (const int32_t* pb = b; pb != bEnd; ++pb) {
                        const Qso& qb = m_q[static_cast<size_t>(*pb)];
                        if (qb.band != qa.band || qb.mode != qa.mode) continue;
                        long long d = qa.minute - qb.minute;
                        if (std::llabs(d) < std::llabs(best)) best = d;
                    }
                    if (std::llabs(best) <= kOffsetWindow) samples[l].push_back({static_cast<int>(best), t});
                }
            });
        });
        for (int round = 0; round < 4; ++round) {
            std::vector<int> next(m_logs.size(), 0);
            ParallelFor(m_logs.size(), m_o.threads, [&](size_t l) {
                const auto& s = samples[l];
                m_offsetSamples[l] = static_cast<int>(s.size());
                if (static_cast<int>(s.size()) < kOffsetMinSamples) return;
                std::vector<int> d;
                d.reserve(s.size());
                for (const auto& [diff, t] : s) d.push_back(diff + m_offset[static_cast<size_t>(t)]);
                std::nth_element(d.begin(), d.begin() + static_cast<long>(d.size() / 2), d.end());
                int median = d[d.size() / 2];
                size_t agree = static_cast<size_t>(std::count_if(d.begin(), d.end(), [&](int x) { return std::abs(x - median) <= 1; }));
                if (agree * 2 > d.size()) next[l] = median;
            });
            m_offset.assign(next.begin(), next.end());
        }
    }

    // Greedy over edges closest first: each QSO takes the first edge it is
    // free for.
    void TakeEdges(std::vector<Edge>& edges, uint8_t kindA, uint8_t kindB) {
        std::sort(edges.begin(), edges.end());
        for (const Edge& e : edges) {
            if (m_kind[static_cast<size_t>(e.a)] != kUnmatched || m_kind[static_cast<size_t>(e.b)] != kUnmatched) continue;
            m_kind[static_cast<size_t>(e.a)] = kindA;
            m_kind[static_cast<size_t>(e.b)] = kindB;
            m_partner[static_cast<size_t>(e.a)] = e.b;
            m_partner[static_cast<size_t>(e.b)] = e.a;
        }
    }

    // The pairs of logs, each by the lower one: the QSOs of A with B only
    // ever meet those of B with A, so the pairs run in parallel.
    void MatchExactly() {
        ParallelFor(m_logs.size(), m_o.threads, [&](size_t l) {
            std::vector<Edge> edges;
            ForEachPartnerLog(l, [&](int32_t t, const int32_t* a, const int32_t* aEnd) {
                if (static_cast<size_t>(t) < l) return;
                auto [b, bEnd] = Range(static_cast<size_t>(t), static_cast<int32_t>(l));
                edges.clear();
                for (const int32_t* pa = a; pa != aEnd; ++pa) {
                    const Qso& qa = m_q[static_cast<size_t>(*pa)];
                    for (const int32_t* pb = b; pb != bEnd; ++pb) {
                        const Qso& qb = m_q[static_cast<size_t>(*pb)];
                        if (qb.band != qa.band || qb.mode != qa.mode) continue;
                        long long d = std::llabs(Corrected(qa) - Corrected(qb));
                        if (d <= m_o.minutes) edges.push_back({d, 0, Corrected(qa), *pa, *pb});
                    }
                }
                TakeEdges(edges, kExact, kExact);
            });
        });
    }

    // What is left: a QSO of A with C that no log confirms, where the log of
    // X, one or two characters from C, has an unmatched QSO with A at that
    // time, and X sent the exchange A copied: A miscopied X as C.
    void MatchNearCalls() {
        std::vector<int32_t> open;
        for (size_t g = 0; g < m_q.size(); ++g) {
            if (m_kind[g] == kUnmatched && m_q[g].inPeriod) open.push_back(static_cast<int32_t>(g));
        }
        auto key = [&](int32_t g) {
            const Qso& q = m_q[static_cast<size_t>(g)];
            return std::make_tuple(q.call, q.band, q.mode, Corrected(q), g);
        };
        std::vector<int32_t> byCall = open;
        std::sort(byCall.begin(), byCall.end(), [&](int32_t x, int32_t y) { return key(x) < key(y); });
        std::vector<std::vector<Edge>> perLog(m_logs.size());
        ParallelFor(m_logs.size(), m_o.threads, [&](size_t l) {
            int32_t own = m_ownCall[l];
            if (m_logOfCall[static_cast<size_t>(own)] != static_cast<int32_t>(l)) return;
            auto first = std::lower_bound(byCall.begin(), byCall.end(), own,
                                          [&](int32_t g, int32_t call) { return m_q[static_cast<size_t>(g)].call < call; });
            auto last = first;
            while (last != byCall.end() && m_q[static_cast<size_t>(*last)].call == own) ++last;
            if (first == last) return;
            for (size_t g = m_begin[l]; g < m_begin[l + 1]; ++g) {
                const Qso& qa = m_q[g];
                if (m_kind[g] != kUnmatched || !qa.inPeriod) continue;
                const std::string& copied = m_calls.Text(qa.call);
                for (auto it = first; it != last; ++it) {
                    const Qso& qx = m_q[static_cast<size_t>(*it)];
                    if (qx.band != qa.band || qx.mode != qa.mode || qx.log == qa.log) continue;
                    long long d = std::llabs(Corrected(qa) - Corrected(qx));
                    if (d > m_o.minutes) continue;
                    int32_t xCall = m_ownCall[static_cast<size_t>(qx.log)];
                    if (xCall == qa.call) continue;
                    int distance = CallDistance(copied, m_calls.Text(xCall), 2);
                    if (distance < 1 || distance > 2) continue;
                    // Two calls two letters apart are common; the exchange
                    // tells the station heard from a neighbour of its call.
                    if (!SameExchange(Logged(qa).exchRcvd, Logged(qx).exchSent)) continue;
                    perLog[l].push_back({d, distance, Corrected(qa), static_cast<int32_t>(g), *it});
                }
            }
        });
        std::vector<Edge> edges;
        for (auto& e : perLog) edges.insert(edges.end(), e.begin(), e.end());
        TakeEdges(edges, kNearBusted, kNearConfirmed);
    }

    // For a NIL: the other log's QSO with us closest in time, on any band,
    // so a person can see what it holds instead (another band, an hour
    // later); none when it has no QSO with us at all.
    void ShowClosest(const Qso& q, int32_t target, QsoJudgement& j) const {
        auto [b, bEnd] = Range(static_cast<size_t>(target), q.log);
        long long best = LLONG_MAX;
        for (const int32_t* p = b; p != bEnd; ++p) {
            const Qso& other = m_q[static_cast<size_t>(*p)];
            long long d = std::llabs(Corrected(q) - Corrected(other));
            if (d >= best) continue;
            best = d;
            j.otherLog = target;
            j.otherQso = other.index;
            j.minutesApart = static_cast<int32_t>(Corrected(q) - Corrected(other));
        }
    }

    std::vector<LogJudgement> Judge() {
        // How many logs name each call: a call in another log than the one
        // being judged can be checked against nothing, but it is no unique.
        std::vector<std::vector<int32_t>> named(m_logs.size());
        ParallelFor(m_logs.size(), m_o.threads, [&](size_t l) {
            for (size_t g = m_begin[l]; g < m_begin[l + 1]; ++g) {
                if (m_q[g].inPeriod) named[l].push_back(m_q[g].call);
            }
            std::sort(named[l].begin(), named[l].end());
            named[l].erase(std::unique(named[l].begin(), named[l].end()), named[l].end());
        });
        std::vector<int32_t> logsNaming(m_calls.size(), 0);
        for (const auto& n : named) {
            for (int32_t c : n) ++logsNaming[static_cast<size_t>(c)];
        }
        std::vector<LogJudgement> out(m_logs.size());
        ParallelFor(m_logs.size(), m_o.threads, [&](size_t l) {
            LogJudgement& lj = out[l];
            lj.clockOffset = m_offset[l];
            lj.matchedForOffset = m_offsetSamples[l];
            lj.qsos.resize(m_begin[l + 1] - m_begin[l]);
            for (size_t g = m_begin[l]; g < m_begin[l + 1]; ++g) {
                const Qso& q = m_q[g];
                QsoJudgement& j = lj.qsos[g - m_begin[l]];
                if (!q.inPeriod) {
                    j.verdict = CrossVerdict::OutOfPeriod;
                    continue;
                }
                if (m_kind[g] != kUnmatched) {
                    const Qso& p = m_q[static_cast<size_t>(m_partner[g])];
                    j.otherLog = p.log;
                    j.otherQso = p.index;
                    j.nearMatch = m_kind[g] != kExact;
                    j.minutesApart = static_cast<int>(Corrected(q) - Corrected(p));
                    if (m_kind[g] == kNearBusted) {
                        j.verdict = CrossVerdict::BustedCall;
                        continue;
                    }
                    const LoggedQso& mine = (*m_logs[l].qsos)[static_cast<size_t>(q.index)];
                    const LoggedQso& theirs = (*m_logs[static_cast<size_t>(p.log)].qsos)[static_cast<size_t>(p.index)];
                    j.verdict = SameExchange(mine.exchRcvd, theirs.exchSent) ? CrossVerdict::Confirmed : CrossVerdict::BustedExchange;
                    continue;
                }
                int32_t target = m_logOfCall[static_cast<size_t>(q.call)];
                if (target >= 0) {
                    j.verdict = CrossVerdict::Nil;
                    ShowClosest(q, target, j);
                }
                else if (logsNaming[static_cast<size_t>(q.call)] > 1) j.verdict = CrossVerdict::NotCheckable;
                else j.verdict = CrossVerdict::Unique;
            }
        });
        return out;
    }

    const std::vector<EntrantQsos>& m_logs;
    CrossCheckOptions m_o;
    Interner m_calls, m_bands, m_modes;
    std::vector<Qso> m_q;
    std::vector<size_t> m_begin;
    std::vector<int32_t> m_ownCall;
    std::vector<int32_t> m_logOfCall;
    std::vector<std::vector<int32_t>> m_byTarget;
    std::vector<int> m_offset, m_offsetSamples;
    std::vector<int32_t> m_partner;
    std::vector<uint8_t> m_kind;
};

}  // namespace

std::vector<LogJudgement> CrossCheck(const std::vector<EntrantQsos>& logs, const CrossCheckOptions& options) {
    return Checker(logs, options).Run();
}
