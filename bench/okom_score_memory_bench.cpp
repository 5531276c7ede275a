// okom-score's peak memory against its goal: at most three times the log's
// size plus 50 MB, for logs up to the size limit, for the worst log of
// that size and for endless input, with every output written. Each run is
// okom-score as a child process; its peak resident size comes from the
// system's accounting of that child.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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

// Every output okom-score writes, into the scratch folder.
std::vector<std::string> EveryOutput(const ScratchFolder& work, const std::string& log) {
    // clang-format off
    return {"--qsos", "--report", "--journal", work.PathOf("j.txt"), "--host-script", work.PathOf("h.txt"),
            "--cabrillo", work.PathOf("c.cbr"), "--json", work.PathOf("r.json"), "--csv", work.PathOf("q.csv"),
            "--report-html", work.PathOf("r.html"), log};
    // clang-format on
}

double FileMb(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) throw std::runtime_error("no " + path);
    return static_cast<double>(info.st_size) / (1 << 20);
}

// A generated log of N QSOs (up to the limit and one over it) with every
// output: the page, the QSO table, the journal, the host script, the
// Cabrillo file and the four reports.
void BM_OkomScorePeakMemory(benchmark::State& state) {
    const std::string log = GeneratedLogFile(static_cast<size_t>(state.range(0)));
    const ScratchFolder work;
    ChildRun run;
    for (auto _ : state) run = RunOkomScore(EveryOutput(work, log), "/dev/null");
    Report(state, FileMb(log), run);
    if (run.status == 2) state.SetLabel("over the limit: refused");
}

// The worst case for the reports and the journal: 49 990 QSOs of one call
// near the line limit, 49 989 of them dupes (each a journal line, each a
// full row in the QSO table, the JSON and the CSV), with every output.
void BM_OkomScorePeakMemoryOneCall(benchmark::State& state) {
    const ScratchFolder work;
    const std::string log = work.PathOf("one-call.log");
    {
        std::string text = "START-OF-LOG: 3.0\r\nCALLSIGN: OK1AA\r\nCONTEST: OK-OM-DX\r\n";
        char line[96];
        for (int i = 0; i < 49990; ++i) {
            const int minute = i / 100;  // 100 QSOs a minute, over about eight hours
            std::snprintf(line, sizeof line, "QSO: 14200 PH 2024-12-14 %02d%02d OK1AA 59 APA DL1ABC 59 %03d\r\n",
                          12 + minute / 60, minute % 60, i % 1000);
            text += line;
        }
        text += "END-OF-LOG:\r\n";
        std::FILE* f = std::fopen(log.c_str(), "wb");
        if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
            throw std::runtime_error("cannot write " + log);
        }
    }
    ChildRun run;
    for (auto _ : state) run = RunOkomScore(EveryOutput(work, log), "/dev/null");
    Report(state, FileMb(log), run);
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
BENCHMARK(BM_OkomScorePeakMemory)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(48000)
    ->Arg(60000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OkomScorePeakMemoryOneCall)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OkomScorePeakMemoryEndless)->Iterations(1)->Unit(benchmark::kMillisecond);
