#include "crosscheck/cross_check.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <queue>
#include <tuple>
#include <unordered_map>

#include "base/text.h"
#include "crosscheck/call_distance.h"
#include "crosscheck/consensus.h"
#include "crosscheck/parallel_for.h"
#include "log/contest_period.h"
#include "readers/band_plan.h"

long long MinuteOf(const COleDateTime& time) { return std::llround(time.Days() * 1440.0); }

bool SameBesidesPortable(std::string_view a, std::string_view b) {
    auto bare = [](std::string_view s) {
        if (s.size() > 2 && s[s.size() - 2] == '/' && (s.back() == 'P' || s.back() == 'p')) s.remove_suffix(2);
        return s;
    };
    return a != b && EqualsIgnoreCase(bare(a), bare(b));
}

COleDateTime CorrectedTime(const COleDateTime& logged, int clockOffset) {
    if (clockOffset == 0 || logged.Status() != COleDateTime::valid) return logged;
    return COleDateTime(logged.Days() - clockOffset / 1440.0, COleDateTime::valid);
}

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

// A clock is looked for up to 12 hours and 20 minutes either way: a log in
// local time of any zone (the half-hour zones too), or an hour off for
// summer time, plus the minutes a clock drifts.
constexpr int kMaxOffset = 12 * 60 + 20;
// Around each whole and half hour, the other log's QSOs this close count.
constexpr int kOffsetSlack = 20;
// An offset is believed when at least this many QSOs agree on it and they
// are most of those compared: a log of two QSOs takes the time its
// partners' logs give, but a single QSO a few minutes off is its own
// evidence and stays as logged.
constexpr int kOffsetMinAgree = 2;

// A log's QSOs this close around a QSO tell the band it was on.
constexpr int kAroundMinutes = 30;

enum : uint8_t { kUnmatched, kExact, kNearConfirmed, kNearBusted, kBandPair };

struct Qso {
    int32_t call;  // interned copied call
    int32_t band;  // interned band text
    int32_t mode;  // interned mode
    int32_t log;
    int32_t index;
    int32_t target;  // the log of the copied call, -1 when it sent none (or is the own)
    long long minute;
    bool valid;     // the time could be read
    bool inPeriod;  // on the corrected time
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
    int tie;  // how unlike a near match is
    long long minuteA;
    int32_t a, b;
    bool bBusted = false;        // b miscopied a's call too
    bool exchangeWrong = false;  // a miscopied b's exchange too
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
        m_offsetAgree.assign(m_logs.size(), 0);
        m_offsetSamples.assign(m_logs.size(), 0);
        if (m_o.findClockOffsets) FindClockOffsets();
        JudgePeriod();
        MatchExactly();
        MatchAcrossBands();
        CountNaming();
        MatchNearCalls();
        return Judge();
    }

private:
    const LoggedQso& Logged(const Qso& q) const {
        return (*m_logs[static_cast<size_t>(q.log)].qsos)[static_cast<size_t>(q.index)];
    }
    long long Corrected(const Qso& q) const { return q.minute - m_offset[static_cast<size_t>(q.log)]; }

    void Flatten() {
        size_t total = 0;
        for (const EntrantQsos& l : m_logs) total += l.qsos ? l.qsos->size() : 0;
        m_q.reserve(total);
        m_begin.reserve(m_logs.size() + 1);
        m_ownCall.resize(m_logs.size());
        for (size_t l = 0; l < m_logs.size(); ++l)
            m_ownCall[l] = m_calls.Id(ToUpperAscii(TrimWhiteSpace(m_logs[l].call)));
        m_logOfCall.assign(m_calls.size(), -1);
        for (size_t l = 0; l < m_logs.size(); ++l) {
            int32_t& owner = m_logOfCall[static_cast<size_t>(m_ownCall[l])];
            if (owner < 0) owner = static_cast<int32_t>(l);
        }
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
                q.valid = lq.time.Status() == COleDateTime::valid;
                q.inPeriod = false;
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
        m_exchangeToo.assign(m_q.size(), 0);
    }

    // Per log, its QSOs with stations that sent a log, by that log, band,
    // mode and time: the QSOs of A with B are one range of A's list.
    void IndexByTarget() {
        m_byTarget.resize(m_logs.size());
        m_byTargetTime.resize(m_logs.size());
        ParallelFor(m_logs.size(), m_o.threads, [&](size_t l) {
            std::vector<int32_t>& list = m_byTarget[l];
            for (size_t g = m_begin[l]; g < m_begin[l + 1]; ++g) {
                if (m_q[g].target >= 0 && m_q[g].valid) list.push_back(static_cast<int32_t>(g));
            }
            std::sort(list.begin(), list.end(), [&](int32_t x, int32_t y) {
                const Qso &a = m_q[static_cast<size_t>(x)], &b = m_q[static_cast<size_t>(y)];
                if (a.target != b.target) return a.target < b.target;
                if (a.band != b.band) return a.band < b.band;
                if (a.mode != b.mode) return a.mode < b.mode;
                if (a.minute != b.minute) return a.minute < b.minute;
                return x < y;
            });
            // The same by target and time alone, for the closest QSO on any band.
            std::vector<int32_t>& byTime = m_byTargetTime[l];
            byTime = list;
            std::sort(byTime.begin(), byTime.end(), [&](int32_t x, int32_t y) {
                const Qso &a = m_q[static_cast<size_t>(x)], &b = m_q[static_cast<size_t>(y)];
                return std::tie(a.target, a.minute, x) < std::tie(b.target, b.minute, y);
            });
        });
    }

    // The QSOs of log l with the station of log t.
    std::pair<const int32_t*, const int32_t*> Range(size_t l, int32_t t) const {
        const std::vector<int32_t>& list = m_byTarget[l];
        auto lo = std::lower_bound(list.begin(), list.end(), t, [&](int32_t g, int32_t target) {
            return m_q[static_cast<size_t>(g)].target < target;
        });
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

    // The first QSO of [from, to) on `band` and `mode` at `minute` or later;
    // the lists are sorted by band, mode and time.
    const int32_t* FirstAt(const int32_t* from, const int32_t* to, int32_t band, int32_t mode, long long minute) const {
        return std::lower_bound(from, to, std::make_tuple(band, mode, minute), [&](int32_t g, const auto& key) {
            const Qso& q = m_q[static_cast<size_t>(g)];
            return std::make_tuple(q.band, q.mode, q.minute) < key;
        });
    }

    // Each log's clock against the others'. A QSO's samples are its time
    // less those of the other log's QSOs with it on its band and mode,
    // around each whole and half hour off (every such QSO where there are
    // few, else the nearest to each). A log's offset is the difference most
    // of its samples agree on, within a minute, after the partners' own
    // offsets are allowed for; the logs are settled biggest first, a few
    // rounds, so a small log takes the time its partners' logs agree on and
    // two logs that only worked each other cannot chase each other's clock.
    void FindClockOffsets() {
        struct Sample {
            int32_t difference, partner, qso;  // qso: which of the log's QSOs compared, counted from 0
        };
        std::vector<std::vector<Sample>> samples(m_logs.size());
        std::vector<int> qsosCompared(m_logs.size(), 0);
        ParallelFor(m_logs.size(), m_o.threads, [&](size_t l) {
            ForEachPartnerLog(l, [&](int32_t t, const int32_t* a, const int32_t* aEnd) {
                auto [b, bEnd] = Range(static_cast<size_t>(t), static_cast<int32_t>(l));
                if (b == bEnd) return;  // none to compare with (b may be null: no "at - 1" then)
                for (const int32_t* pa = a; pa != aEnd; ++pa) {
                    const Qso& qa = m_q[static_cast<size_t>(*pa)];
                    const int32_t* lo = FirstAt(b, bEnd, qa.band, qa.mode, qa.minute - 2 * kMaxOffset);
                    const int32_t* hi = FirstAt(lo, bEnd, qa.band, qa.mode, qa.minute + 2 * kMaxOffset + 1);
                    size_t before = samples[l].size();
                    auto take = [&](const int32_t* pb) {
                        long long d = qa.minute - m_q[static_cast<size_t>(*pb)].minute;
                        samples[l].push_back({static_cast<int32_t>(d), t, qsosCompared[l]});
                    };
                    if (hi - lo <= 16) {
                        for (const int32_t* pb = lo; pb != hi; ++pb) take(pb);
                    } else {
                        const int32_t* last = nullptr;
                        for (int halfHours = -2 * kMaxOffset / 30; halfHours <= 2 * kMaxOffset / 30; ++halfHours) {
                            long long centre = qa.minute - halfHours * 30;
                            const int32_t* at = FirstAt(lo, hi, qa.band, qa.mode, centre);
                            for (const int32_t* pb : {at - 1, at}) {
                                if (pb < lo || pb >= hi || pb <= last) continue;
                                if (std::llabs(m_q[static_cast<size_t>(*pb)].minute - centre) > kOffsetSlack) continue;
                                take(pb);
                                last = pb;
                            }
                        }
                    }
                    if (samples[l].size() > before) ++qsosCompared[l];
                }
            });
        });
        std::vector<size_t> order(m_logs.size());
        for (size_t l = 0; l < order.size(); ++l) order[l] = l;
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t x, size_t y) { return qsosCompared[x] > qsosCompared[y]; });
        std::vector<int> votes(2 * kMaxOffset + 1);
        auto agreeing = [&](int v) {
            int n = 0;
            for (int x = std::max(-kMaxOffset, v - 1); x <= std::min(kMaxOffset, v + 1); ++x)
                n += votes[static_cast<size_t>(x + kMaxOffset)];
            return n;
        };
        for (int round = 0; round < 4; ++round) {
            for (size_t l : order) {
                m_offsetSamples[l] = qsosCompared[l];
                if (samples[l].empty()) continue;
                std::fill(votes.begin(), votes.end(), 0);
                for (const auto& [d, t, qso] : samples[l]) {
                    long long x = static_cast<long long>(d) + m_offset[static_cast<size_t>(t)];
                    if (std::llabs(x) <= kMaxOffset) ++votes[static_cast<size_t>(x + kMaxOffset)];
                }
                int best = 0, bestAgree = agreeing(0);
                for (int v = -kMaxOffset; v <= kMaxOffset; ++v) {
                    int n = agreeing(v);
                    if (n > bestAgree || (n == bestAgree && std::abs(v) < std::abs(best))) {
                        best = v;
                        bestAgree = n;
                    }
                }
                int zeroAgree = agreeing(0);
                bool believed = best != 0 && bestAgree > zeroAgree && bestAgree * 2 > qsosCompared[l] &&
                                bestAgree >= kOffsetMinAgree;
                // What is reported: the QSOs (not their samples) that agree.
                auto qsosAgreeing = [&](int v) {
                    int n = 0, last = -1;
                    for (const auto& [d, t, qso] : samples[l]) {
                        long long x = static_cast<long long>(d) + m_offset[static_cast<size_t>(t)];
                        if (qso != last && std::llabs(x - v) <= 1) {
                            ++n;
                            last = qso;
                        }
                    }
                    return n;
                };
                if (!believed) {
                    m_offset[l] = 0;
                    m_offsetAgree[l] = qsosAgreeing(0);
                    continue;
                }
                // The median of the agreeing differences.
                int seen = 0, median = best;
                for (int x = best - 1; x <= best + 1; ++x) {
                    if (std::abs(x) > kMaxOffset) continue;
                    seen += votes[static_cast<size_t>(x + kMaxOffset)];
                    if (seen * 2 > bestAgree) {
                        median = x;
                        break;
                    }
                }
                m_offsetAgree[l] = qsosAgreeing(best);
                m_offset[l] = median;
            }
        }
    }

    // The contest period, on the corrected time: a QSO outside it is no
    // part of the log, yet it still confirms the other side's QSO, so a
    // clock a minute behind at the start costs its partners nothing.
    void JudgePeriod() {
        const ContestPeriod period{m_o.start, m_o.end};
        for (Qso& q : m_q) {
            const COleDateTime& logged = (*m_logs[static_cast<size_t>(q.log)].qsos)[static_cast<size_t>(q.index)].time;
            q.inPeriod =
                InContestPeriod(CorrectedTime(logged, static_cast<int>(m_offset[static_cast<size_t>(q.log)])), period);
        }
    }

    void Pair(int32_t a, int32_t b, uint8_t kindA, uint8_t kindB) {
        m_kind[static_cast<size_t>(a)] = kindA;
        m_kind[static_cast<size_t>(b)] = kindB;
        m_partner[static_cast<size_t>(a)] = b;
        m_partner[static_cast<size_t>(b)] = a;
    }

    // The closest-first greedy between A's QSOs with B and B's with A on one
    // band and mode, without looking at every pair. The QSOs of one minute
    // pair off first, in log order; what is left of a minute is of one side
    // only. On a line the closest pair of two sides is then always two
    // neighbouring minutes, and a minute used up makes its two outer
    // neighbours the only new neighbours: the neighbours of opposite sides
    // wait in a heap, and the work and memory are those of sorting the
    // QSOs, however many of them share one minute. Ties go as they always
    // have: the earlier QSO of A first, then the earlier of B.
    void MatchOnLine(const int32_t* a, const int32_t* aEnd, const int32_t* b, const int32_t* bEnd, uint8_t kind) {
        struct Point {
            long long minute;
            int32_t g;
            bool sideB;
        };
        std::vector<Point> line;
        line.reserve(static_cast<size_t>((aEnd - a) + (bEnd - b)));
        for (const int32_t* p = a; p != aEnd; ++p) line.push_back({Corrected(m_q[static_cast<size_t>(*p)]), *p, false});
        for (const int32_t* p = b; p != bEnd; ++p) line.push_back({Corrected(m_q[static_cast<size_t>(*p)]), *p, true});
        // Each side is in time order already; the merge keeps A before B
        // within a minute, each in log order.
        std::inplace_merge(line.begin(), line.begin() + (aEnd - a), line.end(),
                           [](const Point& x, const Point& y) { return x.minute < y.minute; });
        // A minute's QSOs left after its own pairs: line[next, end), one side.
        struct Minute {
            long long minute;
            size_t next, end;
            bool sideB;
            int32_t prev, after;  // neighbouring minutes still holding QSOs
        };
        std::vector<Minute> minutes;
        for (size_t i = 0; i < line.size();) {
            size_t j = i;
            while (j < line.size() && line[j].minute == line[i].minute) ++j;
            size_t firstB = i;
            while (firstB < j && !line[firstB].sideB) ++firstB;
            size_t pairs = std::min(firstB - i, j - firstB);
            for (size_t k = 0; k < pairs; ++k) Pair(line[i + k].g, line[firstB + k].g, kind, kind);
            if (firstB - i > pairs)
                minutes.push_back({line[i].minute, i + pairs, firstB, false, 0, 0});
            else if (j - firstB > pairs)
                minutes.push_back({line[i].minute, firstB + pairs, j, true, 0, 0});
            i = j;
        }
        const int32_t n = static_cast<int32_t>(minutes.size());
        for (int32_t i = 0; i < n; ++i) {
            minutes[static_cast<size_t>(i)].prev = i - 1;
            minutes[static_cast<size_t>(i)].after = i + 1;
        }
        struct Candidate {
            Edge edge;
            int32_t left, right;  // neighbouring minutes
            bool operator>(const Candidate& o) const { return o.edge < edge; }
        };
        std::priority_queue<Candidate, std::vector<Candidate>, std::greater<Candidate>> heap;
        auto offer = [&](int32_t left, int32_t right) {
            if (left < 0 || right >= n) return;
            const Minute &x = minutes[static_cast<size_t>(left)], &y = minutes[static_cast<size_t>(right)];
            if (x.sideB == y.sideB || y.minute - x.minute > m_o.minutes) return;
            const Minute& ma = x.sideB ? y : x;
            const Minute& mb = x.sideB ? x : y;
            heap.push({{y.minute - x.minute, 0, ma.minute, line[ma.next].g, line[mb.next].g}, left, right});
        };
        auto empty = [&](int32_t m) {
            return minutes[static_cast<size_t>(m)].next == minutes[static_cast<size_t>(m)].end;
        };
        for (int32_t i = 0; i + 1 < n; ++i) offer(i, i + 1);
        while (!heap.empty()) {
            Candidate c = heap.top();
            heap.pop();
            // Two minutes both still holding QSOs were neighbours and still
            // are: nothing is ever put between them.
            if (empty(c.left) || empty(c.right)) continue;
            Minute& x = minutes[static_cast<size_t>(c.left)];
            Minute& y = minutes[static_cast<size_t>(c.right)];
            Minute& ma = x.sideB ? y : x;
            Minute& mb = x.sideB ? x : y;
            if (line[ma.next].g != c.edge.a || line[mb.next].g != c.edge.b) {
                offer(c.left, c.right);  // another pair took one of them: the next in line
                continue;
            }
            Pair(c.edge.a, c.edge.b, kind, kind);
            ++ma.next;
            ++mb.next;
            for (int32_t m : {c.left, c.right}) {
                if (!empty(m)) continue;
                Minute& gone = minutes[static_cast<size_t>(m)];
                if (gone.prev >= 0) minutes[static_cast<size_t>(gone.prev)].after = gone.after;
                if (gone.after < n) minutes[static_cast<size_t>(gone.after)].prev = gone.prev;
            }
            if (!empty(c.left) && !empty(c.right))
                offer(c.left, c.right);
            else if (!empty(c.left))
                offer(c.left, x.after);
            else if (!empty(c.right))
                offer(y.prev, c.right);
            else
                offer(x.prev, y.after);
        }
    }

    // The pairs of logs, each by the lower one: the QSOs of A with B only
    // ever meet those of B with A, so the pairs run in parallel.
    void MatchExactly() {
        ParallelFor(m_logs.size(), m_o.threads, [&](size_t l) {
            ForEachPartnerLog(l, [&](int32_t t, const int32_t* a, const int32_t* aEnd) {
                if (static_cast<size_t>(t) < l) return;
                auto [b, bEnd] = Range(static_cast<size_t>(t), static_cast<int32_t>(l));
                // Both lists run by band and mode: one line per band and mode.
                while (a != aEnd) {
                    const Qso& first = m_q[static_cast<size_t>(*a)];
                    const int32_t* groupEnd = a;
                    while (groupEnd != aEnd && m_q[static_cast<size_t>(*groupEnd)].band == first.band &&
                           m_q[static_cast<size_t>(*groupEnd)].mode == first.mode) {
                        ++groupEnd;
                    }
                    const int32_t* from = FirstAt(b, bEnd, first.band, first.mode, LLONG_MIN);
                    const int32_t* to = from;
                    while (to != bEnd && m_q[static_cast<size_t>(*to)].band == first.band &&
                           m_q[static_cast<size_t>(*to)].mode == first.mode) {
                        ++to;
                    }
                    if (from != to) MatchOnLine(a, groupEnd, from, to, kExact);
                    a = groupEnd;
                }
            });
        });
    }

    // What is left after the exact matching on one band, between two logs
    // that each have the other: a QSO of A with B and one of B with A
    // within the tolerance but on two bands. One side logged the band
    // wrong; Judge decides which.
    void MatchAcrossBands() {
        ParallelFor(m_logs.size(), m_o.threads, [&](size_t l) {
            std::vector<int32_t> a, b;
            ForEachPartnerLog(l, [&](int32_t t, const int32_t* from, const int32_t* to) {
                if (static_cast<size_t>(t) < l) return;
                auto [bFrom, bTo] = Range(static_cast<size_t>(t), static_cast<int32_t>(l));
                auto open = [&](const int32_t* p, const int32_t* end, std::vector<int32_t>& out) {
                    out.clear();
                    for (; p != end; ++p) {
                        if (m_kind[static_cast<size_t>(*p)] == kUnmatched) out.push_back(*p);
                    }
                    std::sort(out.begin(), out.end(), [&](int32_t x, int32_t y) {
                        const Qso &qx = m_q[static_cast<size_t>(x)], &qy = m_q[static_cast<size_t>(y)];
                        return std::tie(qx.mode, qx.minute, x) < std::tie(qy.mode, qy.minute, y);
                    });
                };
                open(from, to, a);
                open(bFrom, bTo, b);
                if (a.empty() || b.empty()) return;
                for (size_t i = 0; i < a.size();) {
                    int32_t mode = m_q[static_cast<size_t>(a[i])].mode;
                    size_t j = i;
                    while (j < a.size() && m_q[static_cast<size_t>(a[j])].mode == mode) ++j;
                    auto lo = std::partition_point(b.begin(), b.end(),
                                                   [&](int32_t g) { return m_q[static_cast<size_t>(g)].mode < mode; });
                    auto hi = std::partition_point(lo, b.end(),
                                                   [&](int32_t g) { return m_q[static_cast<size_t>(g)].mode <= mode; });
                    // Same-band pairs within the tolerance were all taken: what
                    // meets here is on two bands.
                    if (lo != hi) MatchOnLine(a.data() + i, a.data() + j, &*lo, &*lo + (hi - lo), kBandPair);
                    i = j;
                }
            });
        });
    }

    // How much a log's own QSOs around QSO g say it was on `band` rather
    // than on the band it logged: those on `band` less those on its own,
    // of up to 3 QSOs either side within kAroundMinutes.
    int AroundOnBand(size_t g, int32_t band) const {
        const Qso& q = m_q[g];
        size_t first = m_begin[static_cast<size_t>(q.log)], last = m_begin[static_cast<size_t>(q.log) + 1];
        int evidence = 0;
        auto look = [&](size_t k) {
            const Qso& n = m_q[k];
            if (!n.valid || std::llabs(n.minute - q.minute) > kAroundMinutes) return false;
            if (n.band == band)
                ++evidence;
            else if (n.band == q.band)
                --evidence;
            return true;
        };
        for (size_t k = g, seen = 0; k > first && seen < 3; ++seen) {
            if (!look(--k)) break;
        }
        for (size_t k = g + 1, seen = 0; k < last && seen < 3; ++k, ++seen) {
            if (!look(k)) break;
        }
        return evidence;
    }

    // How many logs name each call in the period: a call in another log
    // than the one being judged can be checked against nothing, but it is
    // no unique; and a call others worked too is a real station.
    void CountNaming() {
        std::vector<std::vector<int32_t>> named(m_logs.size());
        ParallelFor(m_logs.size(), m_o.threads, [&](size_t l) {
            for (size_t g = m_begin[l]; g < m_begin[l + 1]; ++g) {
                if (m_q[g].inPeriod) named[l].push_back(m_q[g].call);
            }
            std::sort(named[l].begin(), named[l].end());
            named[l].erase(std::unique(named[l].begin(), named[l].end()), named[l].end());
        });
        m_logsNaming.assign(m_calls.size(), 0);
        for (const auto& n : named) {
            for (int32_t c : n) ++m_logsNaming[static_cast<size_t>(c)];
        }
    }

    // What is left: a QSO of A with C that no log confirms, where the log of
    // X, one or two characters from C, has an unmatched QSO with A (or with
    // a call one or two characters from A: both miscopied) at that time: A
    // miscopied X as C. The candidates rank by an exchange copied right
    // before one copied wrong (and one side's miscopy before a mutual one),
    // then by time, then by how alike the calls sound. A near call whose exchange differs too is taken only when the
    // exchange is one character off and no other log worked the call copied
    // on that band around then, or the station copied did not work A then
    // and nothing else of A's explains the near log's QSO
    // (OnlyTheBustExplains): two real stations on the air a character apart
    // are never taken for one. Each QSO of A is offered the few QSOs
    // of each near log closest to it in time, so a log that holds thousands
    // of QSOs in one minute costs no more than that many.
    static constexpr int kNearCandidates = 8;
    void MatchNearCalls() {
        // Every QSO in the period by the call copied, band and time.
        m_byCallTime.clear();
        for (size_t g = 0; g < m_q.size(); ++g) {
            if (m_q[g].inPeriod) m_byCallTime.push_back(static_cast<int32_t>(g));
        }
        std::sort(m_byCallTime.begin(), m_byCallTime.end(), [&](int32_t x, int32_t y) {
            const Qso &a = m_q[static_cast<size_t>(x)], &b = m_q[static_cast<size_t>(y)];
            return std::make_tuple(a.call, a.band, Corrected(a), x) < std::make_tuple(b.call, b.band, Corrected(b), y);
        });
        // The open QSOs that name each call, by the log they are in, then
        // band, mode and time.
        std::vector<int32_t> byCall;
        for (size_t g = 0; g < m_q.size(); ++g) {
            if (m_kind[g] == kUnmatched && m_q[g].inPeriod) byCall.push_back(static_cast<int32_t>(g));
        }
        auto key = [&](int32_t g) {
            const Qso& q = m_q[static_cast<size_t>(g)];
            return std::make_tuple(q.call, q.log, q.band, q.mode, q.minute, g);
        };
        std::sort(byCall.begin(), byCall.end(), [&](int32_t x, int32_t y) { return key(x) < key(y); });
        // The same by the log they are in, band, mode and time.
        m_openByLogTime = byCall;
        std::sort(m_openByLogTime.begin(), m_openByLogTime.end(),
                  [&](int32_t x, int32_t y) { return std::make_pair(OpenKey(x), x) < std::make_pair(OpenKey(y), y); });
        // The calls of those QSOs by their texts less one character: two
        // calls one change apart share one of them.
        std::unordered_map<std::string, std::vector<int32_t>> byVariant;
        for (size_t i = 0; i < byCall.size(); ++i) {
            int32_t c = m_q[static_cast<size_t>(byCall[i])].call;
            if (i > 0 && m_q[static_cast<size_t>(byCall[i - 1])].call == c) continue;
            const std::string& text = m_calls.Text(c);
            if (text.size() > 16) continue;
            for (size_t k = 0; k <= text.size(); ++k) {
                std::string variant = k == text.size() ? text : text.substr(0, k) + '\x01' + text.substr(k + 1);
                std::vector<int32_t>& list = byVariant[variant];
                if (list.empty() || list.back() != c) list.push_back(c);
            }
        }
        auto callRange = [&](int32_t call) {
            auto first = std::lower_bound(byCall.begin(), byCall.end(), call,
                                          [&](int32_t g, int32_t c) { return m_q[static_cast<size_t>(g)].call < c; });
            auto last = first;
            while (last != byCall.end() && m_q[static_cast<size_t>(*last)].call == call) ++last;
            return std::make_pair(first, last);
        };
        std::vector<std::vector<Edge>> perLog(m_logs.size());
        ParallelFor(m_logs.size(), m_o.threads, [&](size_t l) {
            int32_t own = m_ownCall[l];
            if (m_logOfCall[static_cast<size_t>(own)] != static_cast<int32_t>(l)) return;
            // The near logs: each log's open QSOs with A, one range each;
            // then those with calls near A's.
            struct NearLog {
                int32_t log;
                const int32_t *from, *to;
                bool bustedToo;  // that log miscopied A's call
            };
            std::vector<NearLog> nearLogs;
            auto addLogs = [&](int32_t call, bool bustedToo) {
                auto [first, last] = callRange(call);
                for (auto it = first; it != last;) {
                    int32_t x = m_q[static_cast<size_t>(*it)].log;
                    auto end = it;
                    while (end != last && m_q[static_cast<size_t>(*end)].log == x) ++end;
                    if (x != static_cast<int32_t>(l)) nearLogs.push_back({x, &*it, &*it + (end - it), bustedToo});
                    it = end;
                }
            };
            addLogs(own, false);
            const std::string& ownText = m_calls.Text(own);
            std::vector<int32_t> nearOwn;
            for (size_t k = 0; k <= ownText.size() && ownText.size() <= 16; ++k) {
                std::string variant =
                    k == ownText.size() ? ownText : ownText.substr(0, k) + '\x01' + ownText.substr(k + 1);
                auto it = byVariant.find(variant);
                if (it == byVariant.end()) continue;
                for (int32_t c : it->second) {
                    if (c != own && CallDistance(ownText, m_calls.Text(c), 1) == 1) nearOwn.push_back(c);
                }
                // Deletions: a call one character shorter than A's.
                if (k < ownText.size()) {
                    auto shorter = byVariant.find(ownText.substr(0, k) + ownText.substr(k + 1));
                    if (shorter != byVariant.end()) {
                        for (int32_t c : shorter->second) {
                            if (m_calls.Text(c).size() + 1 == ownText.size()) nearOwn.push_back(c);
                        }
                    }
                }
            }
            std::sort(nearOwn.begin(), nearOwn.end());
            nearOwn.erase(std::unique(nearOwn.begin(), nearOwn.end()), nearOwn.end());
            for (int32_t c : nearOwn) addLogs(c, true);
            if (nearLogs.empty()) return;
            // A's open QSOs by the call copied.
            std::vector<int32_t> mine;
            for (size_t g = m_begin[l]; g < m_begin[l + 1]; ++g) {
                if (m_kind[g] == kUnmatched && m_q[g].inPeriod) mine.push_back(static_cast<int32_t>(g));
            }
            std::sort(mine.begin(), mine.end(), [&](int32_t x, int32_t y) { return key(x) < key(y); });
            for (size_t i = 0; i < mine.size();) {
                int32_t copiedId = m_q[static_cast<size_t>(mine[i])].call;
                size_t j = i;
                while (j < mine.size() && m_q[static_cast<size_t>(mine[j])].call == copiedId) ++j;
                const std::string& copied = m_calls.Text(copiedId);
                for (const NearLog& near : nearLogs) {
                    int32_t xCall = m_ownCall[static_cast<size_t>(near.log)];
                    if (xCall == copiedId) continue;
                    const std::string& xText = m_calls.Text(xCall);
                    int distance = CallDistance(copied, xText, 2);
                    if (distance < 1 || distance > 2) continue;
                    NearCall call{distance, CallSoundCost(copied, xText, 8), near.bustedToo};
                    for (size_t k = i; k < j; ++k) OfferNear(mine[k], near.from, near.to, call, perLog[l]);
                }
                i = j;
            }
        });
        std::vector<Edge> edges;
        for (auto& e : perLog) edges.insert(edges.end(), e.begin(), e.end());
        std::sort(edges.begin(), edges.end());
        for (const Edge& e : edges) {
            if (m_kind[static_cast<size_t>(e.a)] != kUnmatched || m_kind[static_cast<size_t>(e.b)] != kUnmatched)
                continue;
            Pair(e.a, e.b, kNearBusted, e.bBusted ? kNearBusted : kNearConfirmed);
            m_exchangeToo[static_cast<size_t>(e.a)] = e.exchangeWrong;
        }
    }

    struct NearCall {
        int distance;    // characters apart
        int soundCost;   // CallSoundCost
        bool bustedToo;  // the near log's QSO names a call near A's, not A's
    };

    // The QSOs of other logs with the call QSO q copied, on its band within
    // kAroundMinutes, each handed to `visit` until it returns false.
    template <typename Visit>
    void ForEachOtherOnTheBand(const Qso& q, Visit visit) const {
        long long from = Corrected(q) - kAroundMinutes;
        auto it = std::lower_bound(m_byCallTime.begin(), m_byCallTime.end(), std::make_tuple(q.call, q.band, from),
                                   [&](int32_t g, const auto& k) {
                                       const Qso& o = m_q[static_cast<size_t>(g)];
                                       return std::make_tuple(o.call, o.band, Corrected(o)) < k;
                                   });
        for (; it != m_byCallTime.end(); ++it) {
            const Qso& o = m_q[static_cast<size_t>(*it)];
            if (o.call != q.call || o.band != q.band || Corrected(o) > Corrected(q) + kAroundMinutes) break;
            if (o.log != q.log && !visit(o)) return;
        }
    }

    // Whether another log worked the call QSO q copied on its band within
    // kAroundMinutes: then it is a real station on the air, not a miscopy.
    bool OnTheBandElsewhere(const Qso& q) const {
        bool found = false;
        ForEachOtherOnTheBand(q, [&](const Qso&) { return !(found = true); });
        return found;
    }

    // A call and exchange both miscopied, where the call copied is a real
    // station on the band, is taken only when nothing else explains the
    // near log's QSO x with A: the station copied did not work A then (its
    // log has no QSO with A within the tolerance; of a station without a
    // log, the other logs that worked it on the band around then copied
    // another district from it than A did), and no other open QSO of A on
    // that band and mode, naming the near call or one a character or two
    // from it, is closer in time to x or has x's exchange right.
    bool OnlyTheBustExplains(int32_t g, int32_t x) const {
        const Qso& qa = m_q[static_cast<size_t>(g)];
        const Qso& qx = m_q[static_cast<size_t>(x)];
        if (qa.target < 0) {
            if (!OthersCopiedAnotherDistrict(qa)) return false;
        } else {
            auto [from, to] = Range(static_cast<size_t>(qa.target), qa.log);
            for (const int32_t* p = from; p != to; ++p) {
                if (std::llabs(Corrected(m_q[static_cast<size_t>(*p)]) - Corrected(qa)) <= m_o.minutes) return false;
            }
        }
        const std::string& nearCall = m_calls.Text(m_ownCall[static_cast<size_t>(qx.log)]);
        const long long apart = std::llabs(Corrected(qa) - Corrected(qx));
        auto it = std::lower_bound(m_openByLogTime.begin(), m_openByLogTime.end(),
                                   std::make_tuple(qa.log, qx.band, qx.mode, Corrected(qx) - m_o.minutes),
                                   [&](int32_t o, const auto& k) { return OpenKey(o) < k; });
        for (; it != m_openByLogTime.end(); ++it) {
            const Qso& o = m_q[static_cast<size_t>(*it)];
            if (o.log != qa.log || o.band != qx.band || o.mode != qx.mode || Corrected(o) > Corrected(qx) + m_o.minutes)
                break;
            if (*it == g || CallDistance(m_calls.Text(o.call), nearCall, 2) > 2) continue;
            if (std::llabs(Corrected(o) - Corrected(qx)) < apart ||
                SameExchange(Logged(o).exchRcvd, Logged(qx).exchSent))
                return false;
        }
        return true;
    }
    // Whether the other logs that worked the call QSO q copied on its band
    // within kAroundMinutes copied a district from it, none of them the one
    // q copied: serials, which change from QSO to QSO, tell nothing.
    bool OthersCopiedAnotherDistrict(const Qso& q) const {
        const std::string& mine = Logged(q).exchRcvd;
        if (AllDigits(Trimmed(mine))) return false;
        int others = 0;
        bool agrees = false;
        ForEachOtherOnTheBand(q, [&](const Qso& o) {
            const std::string& theirs = Logged(o).exchRcvd;
            agrees = AllDigits(Trimmed(theirs)) || SameExchange(theirs, mine);
            ++others;
            return !agrees;
        });
        return others > 0 && !agrees;
    }
    std::tuple<int32_t, int32_t, int32_t, long long> OpenKey(int32_t g) const {
        const Qso& q = m_q[static_cast<size_t>(g)];
        return std::make_tuple(q.log, q.band, q.mode, Corrected(q));
    }

    // The closest few of a near log's QSOs with A to A's QSO g, outward from
    // its time on its band and mode.
    void OfferNear(int32_t g, const int32_t* from, const int32_t* to, const NearCall& call,
                   std::vector<Edge>& edges) const {
        const Qso& qa = m_q[static_cast<size_t>(g)];
        const int32_t* lo = FirstAt(from, to, qa.band, qa.mode, LLONG_MIN);
        const int32_t* hi = FirstAt(from, to, qa.band, qa.mode, LLONG_MAX);
        if (lo == hi) return;
        long long want = Corrected(qa) + m_offset[static_cast<size_t>(m_q[static_cast<size_t>(*lo)].log)];
        const int32_t* right = FirstAt(lo, hi, qa.band, qa.mode, want);
        const int32_t* left = right;
        for (int taken = 0; taken < kNearCandidates; ++taken) {
            long long dl =
                left > lo ? std::llabs(Corrected(qa) - Corrected(m_q[static_cast<size_t>(left[-1])])) : LLONG_MAX;
            long long dr =
                right < hi ? std::llabs(Corrected(qa) - Corrected(m_q[static_cast<size_t>(*right)])) : LLONG_MAX;
            long long d = std::min(dl, dr);
            if (d > m_o.minutes) break;
            int32_t x = dl <= dr ? *--left : *right++;
            // The near log's second entry of a QSO with A it has confirmed
            // is that log's entering it twice, not the QSO A miscopied.
            if (!call.bustedToo && LoggedTwice(static_cast<size_t>(x)) >= 0) continue;
            const std::string& copied = Logged(qa).exchRcvd;
            const std::string& sent = Logged(m_q[static_cast<size_t>(x)]).exchSent;
            bool exchangeWrong = !SameExchange(copied, sent);
            // Two calls two letters apart are common; an exchange far from
            // the one sent, or a call others worked too, tells of another
            // station.
            if (exchangeWrong &&
                (CallDistance(ToUpperAscii(TrimWhiteSpace(copied)), ToUpperAscii(TrimWhiteSpace(sent)), 1) > 1 ||
                 (OnTheBandElsewhere(qa) && !OnlyTheBustExplains(g, x)))) {
                continue;
            }
            // Each side miscopied the other's call: the weakest evidence,
            // taken only for calls one character off.
            if (call.bustedToo && call.distance > 1) continue;
            // A call miscopied on one side only, with the exchange right,
            // goes before one with the exchange wrong too, and both before
            // a pair each of which miscopied the other, whatever the time:
            // a QSO of A with a real station near X must not take X's
            // QSO from the one A really logged for X.
            long long rank = (call.bustedToo ? 2 : 0) + (exchangeWrong ? 1 : 0);
            Edge e{rank * 1000000 + d, call.soundCost, Corrected(qa), g, x};
            e.bBusted = call.bustedToo;
            e.exchangeWrong = exchangeWrong;
            edges.push_back(e);
        }
    }

    // For a NIL: the other log's QSO with us closest in time, on any band,
    // so a person can see what it holds instead (another band, an hour
    // later); none when it has no QSO with us at all.
    void ShowClosest(const Qso& q, int32_t target, QsoJudgement& j) const {
        const std::vector<int32_t>& list = m_byTargetTime[static_cast<size_t>(target)];
        auto before = [&](int32_t g, const std::pair<int32_t, long long>& k) {
            const Qso& o = m_q[static_cast<size_t>(g)];
            return std::make_pair(o.target, o.minute) < k;
        };
        long long want = Corrected(q) + m_offset[static_cast<size_t>(target)];
        auto lo = std::lower_bound(list.begin(), list.end(), std::make_pair(q.log, LLONG_MIN), before);
        auto hi = std::lower_bound(lo, list.end(), std::make_pair(q.log + 1, LLONG_MIN), before);
        auto at = std::lower_bound(lo, hi, std::make_pair(q.log, want), before);
        long long best = LLONG_MAX;
        // Of two equally far, the earlier, as the list runs.
        for (auto it : {at - (at > lo ? 1 : 0), at}) {
            if (it == hi) continue;
            const Qso& other = m_q[static_cast<size_t>(*it)];
            long long d = std::llabs(Corrected(q) - Corrected(other));
            if (d >= best) continue;
            best = d;
            j.otherLog = target;
            j.otherQso = other.index;
            j.minutesApart = static_cast<int32_t>(Corrected(q) - Corrected(other));
        }
    }

    // An open QSO of A with B where another QSO of A with B on that band
    // and mode was matched: the same QSO entered twice.
    // Its index, -1 when there is none.
    int32_t LoggedTwice(size_t g) const {
        const Qso& q = m_q[g];
        if (q.target < 0) return -1;
        const std::vector<int32_t>& list = m_byTarget[static_cast<size_t>(q.log)];
        auto key = [&](int32_t x) {
            const Qso& o = m_q[static_cast<size_t>(x)];
            return std::make_tuple(o.target, o.band, o.mode);
        };
        auto want = std::make_tuple(q.target, q.band, q.mode);
        auto it =
            std::lower_bound(list.begin(), list.end(), want, [&](int32_t x, const auto& k) { return key(x) < k; });
        for (; it != list.end() && key(*it) == want; ++it) {
            uint8_t kind = m_kind[static_cast<size_t>(*it)];
            if (static_cast<size_t>(*it) != g && kind != kUnmatched && kind != kBandPair) return *it;
        }
        return -1;
    }

    std::vector<LogJudgement> Judge() {
        std::vector<LogJudgement> out(m_logs.size());
        ParallelFor(m_logs.size(), m_o.threads, [&](size_t l) {
            LogJudgement& lj = out[l];
            lj.clockOffset = m_offset[l];
            lj.matchedForOffset = m_offsetAgree[l];
            lj.comparedForOffset = m_offsetSamples[l];
            lj.qsos.resize(m_begin[l + 1] - m_begin[l]);
            for (size_t g = m_begin[l]; g < m_begin[l + 1]; ++g) {
                const Qso& q = m_q[g];
                QsoJudgement& j = lj.qsos[g - m_begin[l]];
                if (!q.inPeriod) {
                    j.verdict = CrossVerdict::OutOfPeriod;
                    continue;
                }
                if (m_kind[g] != kUnmatched) {
                    size_t partner = static_cast<size_t>(m_partner[g]);
                    const Qso& p = m_q[partner];
                    j.otherLog = p.log;
                    j.otherQso = p.index;
                    j.nearMatch = m_kind[g] == kNearBusted || m_kind[g] == kNearConfirmed;
                    j.minutesApart = static_cast<int>(Corrected(q) - Corrected(p));
                    if (m_kind[g] == kNearBusted) {
                        bool portable = m_o.portableLenient &&
                                        SameBesidesPortable(m_calls.Text(q.call),
                                                            m_calls.Text(m_ownCall[static_cast<size_t>(p.log)]));
                        if (!portable) {
                            j.verdict = CrossVerdict::BustedCall;
                            j.exchangeToo = m_exchangeToo[g] != 0;
                            continue;
                        }
                        j.portable = true;
                    }
                    if (m_kind[g] == kBandPair) {
                        // The side whose neighbours point away from its band
                        // more than the other's do logged it wrong: a log
                        // whose QSOs around are all on its band decides
                        // even when the other's has none.
                        int mine = AroundOnBand(g, p.band), theirs = AroundOnBand(partner, q.band);
                        if (mine == theirs) {
                            j.verdict = CrossVerdict::BandUnclear;
                            continue;
                        }
                        if (mine > theirs) {
                            j.verdict = CrossVerdict::WrongBand;
                            continue;
                        }
                    }
                    j.verdict = SameExchange(Logged(q).exchRcvd, Logged(p).exchSent) ? CrossVerdict::Confirmed
                                                                                     : CrossVerdict::BustedExchange;
                    continue;
                }
                if (int32_t twin = LoggedTwice(g); twin >= 0) {
                    j.verdict = CrossVerdict::Dupe;
                    j.otherLog = q.log;
                    j.otherQso = m_q[static_cast<size_t>(twin)].index;
                    continue;
                }
                int32_t target = m_logOfCall[static_cast<size_t>(q.call)];
                if (target >= 0) {
                    j.verdict = CrossVerdict::Nil;
                    ShowClosest(q, target, j);
                } else if (m_logsNaming[static_cast<size_t>(q.call)] > 1)
                    j.verdict = CrossVerdict::NotCheckable;
                else
                    j.verdict = CrossVerdict::Unique;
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
    std::vector<std::vector<int32_t>> m_byTargetTime;
    std::vector<int> m_offset, m_offsetAgree, m_offsetSamples;
    std::vector<int32_t> m_partner;
    std::vector<uint8_t> m_kind;
    std::vector<char> m_exchangeToo;  // a busted call whose exchange was miscopied too
    std::vector<int32_t> m_logsNaming;
    std::vector<int32_t> m_byCallTime;     // QSOs in the period by call copied, band and time
    std::vector<int32_t> m_openByLogTime;  // open QSOs in the period by log, band, mode and time
};

}  // namespace

std::vector<LogJudgement> CrossCheck(const std::vector<EntrantQsos>& logs, const CrossCheckOptions& options) {
    std::vector<LogJudgement> judged = Checker(logs, options).Run();
    JudgeByConsensus(logs, options, judged);
    return judged;
}
