/*
 * Finds, generates when needed and loads the logs that the benchmarks run on. A request for n QSOs
 * is answered from the in-memory cache, else from the file on disk, and okom-samplegen, expected
 * beside the running program, is started only when that file cannot be opened. The text is then
 * parsed, the station is set up from the log's own header and QSOs, and each QSO becomes host
 * input. A failed generation, read or parse throws std::runtime_error.
 */
#include "bench/bench_logs.h"

#include <cstdint>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "readers/cty_database.h"
#include "readers/log_reader.h"
#include "replay/country_file.h"
#include "replay/file_io.h"
#include "replay/log_replay.h"

namespace {

std::string OwnFolder() {
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    // readlink writes no terminating zero, so the string is built from the returned length.
    if (length <= 0) return ".";
    std::string exe(path, static_cast<size_t>(length));
    return exe.substr(0, exe.find_last_of('/'));
}

std::string LogsFolder() {
    const char* given = std::getenv("STATS_BENCH_LOGS");
    return given && *given ? given : OwnFolder() + "/bench-logs";
}

}  // namespace

std::string OwnBenchFolder() { return OwnFolder(); }

// The generator writes the file once; later runs reuse it.
std::string GeneratedLogFile(size_t n, unsigned seed) {
    std::string folder = LogsFolder();
    // Seed 0 adds nothing to the name: 1000 QSOs give ok-1000.cbr, but with seed 7
    // ok-1000-seed7.cbr, so the two logs do not share a file.
    const std::string seeded = seed ? "-seed" + std::to_string(seed) : std::string();
    std::string file = folder + "/ok-" + std::to_string(n) + seeded + ".cbr";
    if (std::ifstream(file).good()) return file;
    std::string command = "mkdir -p '" + folder + "' && '" + OwnFolder() + "/okom-samplegen' --station OK --qsos " +
                          std::to_string(n) + " --dupes 3 --bad 1" + (seed ? " --seed " + std::to_string(seed) : "") +
                          " --out '" + file + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot generate " + file);
    return file;
}

namespace {

BenchLog MakeBenchLog(size_t n) {
    CtyDatabase cty;
    std::string error;
    if (!LoadCountryFile(kDefaultCtyPath, cty, error)) throw std::runtime_error(error);
    std::string text;
    const std::string file = GeneratedLogFile(n);
    if (!ReadWholeFile(file, text, error)) throw std::runtime_error("cannot read " + file + ": " + error);
    // The biggest generated logs go beyond what a contest log may hold.
    LogFile log = ReadLog(text, SIZE_MAX);
    if (!log.unreadable.empty() || log.qsos.empty())
        throw std::runtime_error(file + ": no QSOs read " + log.unreadable);
    std::string ownCall = log.HeaderValue("CALLSIGN");
    StationSetup station = MakeStationSetup(ownCall, cty, log.qsos, COleDateTime(0, COleDateTime::null),
                                            COleDateTime(0, COleDateTime::null));
    BenchLog out;
    out.start = MakeResetInput(station, false);
    for (const LoggedQso& q : log.qsos) out.qsos.push_back(HostQso(q, ownCall, cty));
    return out;
}

}  // namespace

const BenchLog& LoadBenchLog(size_t n) {
    static std::map<size_t, std::unique_ptr<BenchLog>> cache;
    auto& slot = cache[n];
    // The slot is filled only after MakeBenchLog returns, so a throw leaves it null and the next
    // call tries again. Entries are not removed, which keeps returned references valid.
    if (!slot) slot = std::make_unique<BenchLog>(MakeBenchLog(n));
    return *slot;
}
