// stats-bench: the cost of every host call over logs of 1 000, 10 000 and
// 100 000 QSOs, and the floor of one plain pass over the log.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_logs.h"
#include "bench/scratch_folder.h"
#include "live/district_walls.h"
#include "live/live_update_rules.h"
#include "plugin/native/native_platform.h"
#include "plugin/session.h"

namespace {

// A session fed the first n QSOs of the generated log of n QSOs, in a
// scratch folder of its own (the intake writes the journal there).
class FedSession {
public:
    explicit FedSession(size_t n) : log(LoadBenchLog(n)), session(platform.platform, work.Path()) {
        session.Reset(log.start);
        for (const QsoInput& q : log.qsos) session.AddQso(q);
        session.GetResult(nullptr);  // fills the per-band lists the windows read
    }

    ScratchFolder work;  // first in, last out: the session's files go with it
    const BenchLog& log;
    NativePlatform platform;
    Session session;
};

// A QSO the log has not seen: one of its own with a new call.
QsoInput FreshQso(const BenchLog& log, size_t i) {
    QsoInput q = log.qsos[i % log.qsos.size()];
    q.call = "X" + std::to_string(i) + q.call;
    return q;
}

void BM_AddData(benchmark::State& state) {
    FedSession fed(static_cast<size_t>(state.range(0)));
    size_t i = 0;
    for (auto _ : state) fed.session.AddQso(FreshQso(fed.log, i++));
}

void BM_GetResult(benchmark::State& state) {
    FedSession fed(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(fed.session.GetResult(nullptr));
}

// The typed calls and radio bands of the call checks and refreshes, made
// before the timing, kept small and read in order: what is timed is the
// session's look-up, not the fetch of a random entry of the generated log.
struct TypedCall {
    char call[16];
    char prefix[8];
    char band[8];
};

std::vector<TypedCall> TypedCalls(const BenchLog& log) {
    const auto& qsos = log.qsos;
    auto copy = [](char* to, size_t size, const std::string& from) {
        const size_t n = std::min(from.size(), size - 1);
        std::memcpy(to, from.data(), n);
        to[n] = '\0';
    };
    std::vector<TypedCall> typed(qsos.size());
    for (size_t i = 0; i < qsos.size(); ++i) {
        // A call of the log, typed while the radio is on another QSO's band.
        const QsoInput& call = qsos[(i * 7919) % qsos.size()];
        const QsoInput& radio = qsos[(i * 104729 + 1) % qsos.size()];
        copy(typed[i].call, sizeof typed[i].call, call.call);
        copy(typed[i].prefix, sizeof typed[i].prefix, call.prefix);
        copy(typed[i].band, sizeof typed[i].band, radio.band);
    }
    return typed;
}

void BM_CheckCall(benchmark::State& state) {
    FedSession fed(static_cast<size_t>(state.range(0)));
    const std::vector<TypedCall> typed = TypedCalls(fed.log);
    CallCheckInput in{"", "SSB", "", "", ""};
    char buffer[10];
    size_t i = 0;
    for (auto _ : state) {
        in.call = typed[i].call;
        in.prefix = typed[i].prefix;
        in.band = in.band2 = typed[i].band;
        benchmark::DoNotOptimize(fed.session.CheckCall(in, buffer));
        if (++i == typed.size()) i = 0;
    }
}

void BM_Refresh(benchmark::State& state) {
    FedSession fed(static_cast<size_t>(state.range(0)));
    const std::vector<TypedCall> typed = TypedCalls(fed.log);
    std::string call;
    size_t i = 0;
    for (auto _ : state) {
        call = typed[i].call;
        const int band = static_cast<int>(i % kBandCount);
        std::lock_guard<std::mutex> guard(fed.session.Lock());
        SessionState& s = fed.session.State();
        RebuildPrevQsoRows(s.PrevQsoTable, s.QsoLog, call);
        benchmark::DoNotOptimize(MarkDistricts(OkOlWall(), s.WorkedDistrictSets[band]));
        benchmark::DoNotOptimize(MarkDistricts(OmWall(), s.WorkedDistrictSets[band]));
        if (++i == typed.size()) i = 0;
    }
}

void BM_RemoveData(benchmark::State& state) {
    FedSession fed(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        const ContestLog& log = fed.session.State().QsoLog;
        const QsoInput q = InputOf(log[log.size() / 2]);
        fed.session.RemoveQso(q);
        // Put it back at the end, so the log keeps its size.
        state.PauseTiming();
        fed.session.AddQso(q);
        state.ResumeTiming();
    }
}

// Removals with a journal of about 1.8 MB (21 000 QSOs on a wrong band
// among 25 000): argument 0 removes a counted QSO that re-judges nothing,
// which leaves the journal as it is; 1 removes a journalled QSO, whose line
// leaves the file.
void BM_RemoveWithBigJournal(benchmark::State& state) {
    ScratchFolder work;
    NativePlatform platform;
    Session session(platform.platform, work.Path());
    const BenchLog& log = LoadBenchLog(1000);
    session.Reset(log.start);
    std::vector<QsoInput> counted, journalled;
    for (size_t i = 0; i < 25000; ++i) {
        QsoInput q = FreshQso(log, i);
        if (i % 25 >= 4) q.band = "30m";
        (i % 25 >= 4 ? journalled : counted).push_back(q);
        session.AddQso(q);
    }
    const std::vector<QsoInput>& removed = state.range(0) == 0 ? counted : journalled;
    size_t i = 0;
    for (auto _ : state) {
        const QsoInput& q = removed[i++ % removed.size()];
        session.RemoveQso(q);
        state.PauseTiming();
        session.AddQso(q);
        state.ResumeTiming();
    }
}

// The floor: one pass over the records reading what the scoring walk reads
// (their numbered keys), with no work per record beyond summing them. Out
// of line and starting a cache line, the loop sits at the same place in
// every build: a small loop's speed here depends on where it falls.
#if defined(__GNUC__)
__attribute__((noinline, aligned(64)))
#endif
int64_t
SumOfKeys(const std::vector<RecordKeys>& keys) {
    int64_t sum = 0;
    for (const RecordKeys& k : keys) {
        sum += k.band + k.prefix + k.continent + k.district + k.hasCall + k.excluded + k.dupe + k.bad +
               (k.time > 0 ? 1 : 0);
    }
    return sum;
}

void BM_ScanBaseline(benchmark::State& state) {
    FedSession fed(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(SumOfKeys(fed.session.State().QsoLog.AllKeys()));
}

// Adds grow the log; a fixed count keeps the size near N.
BENCHMARK(BM_AddData)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(2000);
BENCHMARK(BM_GetResult)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckCall)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_Refresh)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_RemoveData)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemoveWithBigJournal)->Arg(0)->Arg(1)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanBaseline)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
