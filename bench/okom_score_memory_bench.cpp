// okom-score's peak memory against its goal: at most three times the log's
// size plus 50 MB, for logs up to the size limit and for endless input,
// with every output written. Each run is okom-score as a child process; its
// peak resident size comes from the system's accounting of that child.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_logs.h"
#include "bench/scratch_folder.h"
#include "readers/log_input.h"

namespace {

struct ChildRun {
    int status = -1;
    double peakMb = 0;
};

// Runs okom-score with the arguments, standard input from stdinPath and
// both outputs thrown away.
ChildRun RunOkomScore(const std::vector<std::string>& args, const std::string& stdinPath) {
    const std::string exe = OwnBenchFolder() + "/okom-score";
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        int in = ::open(stdinPath.c_str(), O_RDONLY);
        int out = ::open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0) ::_exit(127);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        std::vector<char*> argv{const_cast<char*>(exe.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    ChildRun run;
    int status = 0;
    struct rusage usage {};
    if (::wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error("wait4 failed");
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KB
    return run;
}

void Report(benchmark::State& state, double fileMb, const ChildRun& run) {
    const double goalMb = 3 * fileMb + 50;
    state.counters["file_MB"] = fileMb;
    state.counters["peak_MB"] = run.peakMb;
    state.counters["goal_MB"] = goalMb;
    state.counters["peak_of_goal"] = run.peakMb / goalMb;
    state.counters["exit"] = run.status;
}

// A generated log of N QSOs (up to the limit and one over it)
// with the page, the QSO table, the journal, the host script and the
// Cabrillo file.
void BM_OkomScorePeakMemory(benchmark::State& state) {
    const std::string log = GeneratedLogFile(static_cast<size_t>(state.range(0)));
    struct stat info {};
    if (::stat(log.c_str(), &info) != 0) throw std::runtime_error("no " + log);
    const ScratchFolder work;
    ChildRun run;
    for (auto _ : state) {
        run = RunOkomScore({"--qsos", "--journal", work.PathOf("j.txt"), "--host-script", work.PathOf("h.txt"),
                            "--cabrillo", work.PathOf("c.cbr"), log},
                           "/dev/null");
    }
    Report(state, static_cast<double>(info.st_size) / (1 << 20), run);
    if (run.status == 2) state.SetLabel("over the limit: refused");
}

// Endless input on standard input: read up to the limit, then refused.
void BM_OkomScorePeakMemoryEndless(benchmark::State& state) {
    ChildRun run;
    for (auto _ : state) run = RunOkomScore({"-"}, "/dev/zero");
    Report(state, static_cast<double>(kMaxLogBytes) / (1 << 20), run);
}

}  // namespace

// 48 000 generated QSOs (and the lines it leaves out) come near the
// 50 000 lines a log may hold; 60 000 are refused.
BENCHMARK(BM_OkomScorePeakMemory)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(48000)->Arg(60000)->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OkomScorePeakMemoryEndless)->Iterations(1)->Unit(benchmark::kMillisecond);
