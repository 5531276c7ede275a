// The test host's benchmark mode: a log of N QSOs replayed the way the host
// drives the plug-in during a contest (AddData0 then GetResult0 for every
// QSO, and CheckCall0 for a typed call), timing every single call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/export_table.h"

struct BenchReport {
    size_t qsos = 0;
    double totalSeconds = 0;
    double slowestResetMs = 0;
    double slowestAddMs = 0;
    double slowestResultMs = 0;
    double slowestCheckMs = 0;
    size_t slowestAddAt = 0, slowestResultAt = 0, slowestCheckAt = 0;  // which QSO, from 0
    double totalAddMs = 0, totalResultMs = 0, totalCheckMs = 0;        // for the means
    size_t addsOver2Ms = 0, resultsOver2Ms = 0, checksOver2Ms = 0;     // single calls of 2 ms or more
    uint64_t memoryBefore = 0;                                         // bytes in use after the session start
    uint64_t memoryAfter = 0;                                          // bytes in use after the last QSO
    uint64_t peakMemory = 0;
    // The single calls of 2 ms or more, in order, the first kMaxSlowCalls:
    // where a slow call falls says what it waited for. Its end on the
    // system clock lines it up with what else happened on the machine then
    // (scripts/bench-host.sh matches it with the Wine server's registry
    // saves, which stop every process's system calls while they last).
    struct SlowCall {
        const char* exportName;
        size_t at;  // which QSO, from 0
        double ms;
        double endedUnixSeconds;
    };
    static constexpr size_t kMaxSlowCalls = 1000;
    std::vector<SlowCall> slowCalls;
};

// Takes the reset line and the add lines of a host script (as okom-score
// --host-script writes them); an empty script stands for a made-up log.
// When the script holds fewer than n QSOs they are used again with new
// calls. memoryInUse reports the process's memory in bytes (0 where it is
// not known). False with a reason when the script cannot be used.
bool RunBenchReplay(const ExportTable& exports, std::string_view script, size_t n,
                    const std::function<uint64_t()>& memoryInUse, BenchReport& report, std::string& error);

// The report as the host prints it, one "name value" line each.
std::string FormatBenchReport(const BenchReport& report);
