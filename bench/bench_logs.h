// The benchmarks' logs: made by okom-samplegen (realistic calls, countries,
// districts, bands and times, a few per cent dupes and bad QSOs) at bench
// time, read back and turned into what the host hands the plug-in.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "log/qso_input.h"
#include "plugin/session.h"

struct BenchLog {
    ResetInput start;
    std::vector<QsoInput> qsos;
};

// The generated log file of n QSOs (Cabrillo, made once and reused); with
// a seed of its own, another station's log of the same size.
std::string GeneratedLogFile(size_t n, unsigned seed = 0);
// The folder of the benchmark program, where the tools it runs are.
std::string OwnBenchFolder();

// The log of n QSOs; generated once per run and kept in memory.
const BenchLog& LoadBenchLog(size_t n);
