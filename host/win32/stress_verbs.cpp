// stress N SEED: N host calls in a seeded random mix (AddData0, RemoveData0,
// CheckCall0, GetResult0) on the host thread, with a refresh posted to the
// setup window every few calls, so the UI thread reads the log and asks the
// host's automation object while the log changes under it. The host keeps
// its own list of the QSOs that remain, as a logging program does; at the
// end the session's page must equal the page of a fresh session fed exactly
// those QSOs in order. A watchdog thread ends the process with a clear
// message when one call hangs, so a deadlock fails fast instead of at the
// test's timeout.
#include "host/win32/stress_verbs.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host/win32/plugin_windows.h"

namespace {

constexpr int kStalledExitStatus = 4;
constexpr int kStallSeconds = 20;  // one host call takes well under a second
const char kUnread[] = "";

// ---------------------------------------------------------------- the watchdog

class Watchdog {
public:
    Watchdog() : m_thread([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The host thread is about to make call number `step`, of kind `what`.
    void Step(unsigned step, const char* what) {
        m_what.store(what);
        m_step.store(step);
        m_beats.fetch_add(1);
    }

private:
    void Watch() {
        std::unique_lock<std::mutex> lock(m_mutex);
        unsigned long long seen = m_beats.load();
        int quiet = 0;
        while (!m_done) {
            m_wake.wait_for(lock, std::chrono::seconds(1));
            if (m_done) break;
            const unsigned long long beats = m_beats.load();
            quiet = beats == seen ? quiet + 1 : 0;
            seen = beats;
            if (quiet < kStallSeconds) continue;
            std::fflush(stdout);
            std::fprintf(stderr, "stats-host: stress: call %u (%s) has not returned for %d s: deadlock? Giving up.\n",
                         m_step.load(), m_what.load(), kStallSeconds);
            std::fflush(stderr);
            TerminateProcess(GetCurrentProcess(), kStalledExitStatus);
        }
    }

    std::atomic<unsigned long long> m_beats{0};
    std::atomic<unsigned> m_step{0};
    std::atomic<const char*> m_what{"start"};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

// ---------------------------------------------------------------- the QSOs

struct Station {
    const char* callStem;
    const char* prefix;
    const char* continent;
};

// A small alphabet (12 stems, 20 calls each), so dupes, removals of dupes
// and bands emptied by removal come up often.
const Station kStations[] = {
    {"DL1A", "DL", "EU"}, {"DL2B", "DL", "EU"}, {"OK1C", "OK", "EU"},  {"OK2D", "OK", "EU"},
    {"OM3E", "OM", "EU"}, {"OM5F", "OM", "EU"}, {"W1G", "K", "NA"},    {"JA1H", "JA", "AS"},
    {"G4I", "G", "EU"},   {"F5J", "F", "EU"},   {"UA9K", "UA9", "AS"}, {"VK2L", "VK", "OC"},
};
constexpr uint32_t kCallsPerStem = 20;
const char* const kBands[] = {"160m", "80m", "40m", "20m", "15m", "10m", "30m", "20M"};
const char* const kDistricts[] = {"APA", "BBE", "HVS", "BAA", "VRT", "XYZ", " apa", ""};
const uint32_t kBandHz[] = {1850000, 3750000, 7050000, 14250000, 21300000, 28500000, 10125000, 14250000};

struct Qso {
    std::string call, mode, exchSent, exchRcvd, prefix, continent, band;
    uint32_t freqHz = 0;
    COleDateTime time;
};

const COleDateTime kContestStart = COleDateTime::FromParts(2026, 11, 14, 12, 0, 0);
const COleDateTime kContestEnd = COleDateTime::FromParts(2026, 11, 15, 12, 0, 0);

class QsoMaker {
public:
    explicit QsoMaker(uint32_t seed) : m_rng(seed) {}

    uint32_t Below(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(m_rng); }

    // Every QSO a few seconds after the one before, so no two share a time
    // and a removal names exactly one of them.
    Qso Next() {
        Qso q;
        const Station& s = kStations[Below(sizeof kStations / sizeof kStations[0])];
        const uint32_t band = Below(10) < 9 ? Below(6) : 6 + Below(2);
        q.call = std::string(s.callStem) + static_cast<char>('A' + Below(kCallsPerStem));
        q.prefix = s.prefix;
        q.continent = s.continent;
        q.band = kBands[band];
        q.freqHz = kBandHz[band] + Below(50) * 1000;
        const uint32_t mode = Below(40);
        q.mode = mode == 0 ? "CW" : mode == 1 ? "ssb" : "SSB";
        ++m_serial;
        q.exchSent = Below(50) ? std::to_string(m_serial) : std::string();
        const bool okOm = q.prefix == "OK" || q.prefix == "OM";
        q.exchRcvd = okOm ? kDistricts[Below(8)] : (Below(30) ? std::to_string(1 + Below(900)) : std::string());
        q.time = COleDateTime(kContestStart.Days() + m_serial * 7.0 / 86400.0, COleDateTime::valid);
        return q;
    }

private:
    std::mt19937 m_rng;
    unsigned m_serial = 0;
};

// ---------------------------------------------------------------- the calls

int Reset(const ExportTable& e) {
    COleDateTime start = kContestStart, end = kContestEnd;
    const char* u = kUnread;
    return e.ResetStats0(u, 0, "OK1ABC", &start, &end, u, u, u, u, u, u, u, u, u, "OK", 0, 0, 0, 0.0, 0.0, u, "EU", u);
}

int SendQso(const ExportTable& e, bool remove, const Qso& q) {
    COleDateTime time = q.time, unread[3];
    const char* u = kUnread;
    auto function = remove ? e.RemoveData0 : e.AddData0;
    return function("OK1ABC", q.call.c_str(), &time, &unread[0], &unread[1], &unread[2], 0, q.freqHz, q.mode.c_str(),
                    "59", "59", q.exchSent.c_str(), q.exchRcvd.c_str(), u, u, u, u, u, u, u, u, u, q.prefix.c_str(), 0,
                    0, 0, 0.0, 0.0, u, q.continent.c_str(), u, q.band.c_str(), u);
}

// CheckCall0 into a 10-byte buffer with a guard behind it.
int Check(const ExportTable& e, const Qso& q) {
    char buffer[32], never[32];
    std::memset(buffer, 0x5A, sizeof buffer);
    std::memset(never, 0x5A, sizeof never);
    buffer[0] = '\0';
    const char* u = kUnread;
    const int code = e.CheckCall0(q.call.c_str(), 0, 0, q.mode.c_str(), u, u, u, u, u, u, u, u, u, q.prefix.c_str(), 0,
                                  0, 0, 0.0, 0.0, u, u, u, u, u, q.band.c_str(), q.band.c_str(), buffer, never);
    for (size_t i = 10; i < sizeof buffer; ++i) {
        if (buffer[i] != 0x5A)
            throw ScriptError("CheckCall0 wrote past the end of its 10-byte buffer", kPluginMisbehaved);
    }
    for (char c : never) {
        if (c != 0x5A) throw ScriptError("CheckCall0 wrote into its argument 28", kPluginMisbehaved);
    }
    if (code != 0 && code != 1 && code != 2 && code != 4) {
        throw ScriptError("CheckCall0 returned " + std::to_string(code), kPluginMisbehaved);
    }
    return code;
}

std::string Page(const ExportTable& e) {
    int value = 0;
    const char* page = e.GetResult0(&value);
    if (!page) throw ScriptError("GetResult0 returned a null page", kPluginMisbehaved);
    return page;
}

// ---------------------------------------------------------------- comparing pages

bool IsContestBand(const std::string& text) {
    for (int i = 0; i < 6; ++i) {
        if (text == kBands[i]) return true;
    }
    return false;
}

// A band row whose counts are all 0: what a band keeps after every QSO on it
// was removed while others remain.
bool IsZeroBandRow(const std::string& line) {
    std::istringstream fields(line);
    std::string band, count;
    if (!std::getline(fields, band, '\t') || !IsContestBand(band)) return false;
    int counts = 0;
    while (std::getline(fields, count, '\t')) {
        if (count.find_first_not_of(' ') == std::string::npos || count.substr(count.find_first_not_of(' ')) != "0") {
            return false;
        }
        ++counts;
    }
    return counts == 4;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Equal but for zero rows that only the stressed session has.
bool PagesAgree(const std::string& stressed, const std::string& fresh) {
    const std::vector<std::string> freshLines = Lines(fresh);
    std::vector<std::string> kept;
    for (const std::string& line : Lines(stressed)) {
        bool onlyHere = IsZeroBandRow(line);
        for (const std::string& other : freshLines) onlyHere = onlyHere && other != line;
        if (!onlyHere) kept.push_back(line);
    }
    return kept == freshLines;
}

void PrintPage(VerbCall& call, const char* name, const std::string& page) {
    call.Host().out.Write(std::string(name) + "\t" + std::to_string(page.size()) + "\n" + page + "\n");
}

// ---------------------------------------------------------------- the verb

void Stress(VerbCall& call) {
    call.ExpectArgs(2);
    const int32_t steps = call.Int(0);
    if (steps < 0) throw ScriptError("stress takes a number of calls from 0 up");
    const uint32_t seed = call.UInt(1);
    const ExportTable& e = call.Exports();

    Watchdog watchdog;
    watchdog.Step(0, "ResetStats0");
    Reset(e);
    HWND setup = WaitForSetupWindow(5000, [](DWORD milliseconds) { Sleep(milliseconds); });
    if (!setup) throw ScriptError("stress runs with the live windows, and no setup window opened");

    // Refreshes the UI thread takes from its queue meanwhile.
    UiQueueHook counter(GetWindowThreadProcessId(setup, nullptr));

    QsoMaker maker(seed);
    std::vector<Qso> kept;
    unsigned adds = 0, removes = 0, misses = 0, checks = 0, results = 0, refreshes = 0;
    const ULONGLONG began = GetTickCount64();
    for (int32_t i = 1; i <= steps; ++i) {
        const uint32_t pick = maker.Below(100);
        if (i % 64 == 0 && IsWindow(setup) && PostMessageW(setup, WM_STATS_REFRESH, 0, 0)) ++refreshes;
        if (pick < 34) {
            watchdog.Step(i, "AddData0");
            kept.push_back(maker.Next());
            SendQso(e, false, kept.back());
            ++adds;
        } else if (pick < 64 && !kept.empty() && maker.Below(8) != 0) {
            const size_t index = maker.Below(static_cast<uint32_t>(kept.size()));
            watchdog.Step(i, "RemoveData0");
            SendQso(e, true, kept[index]);
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(index));
            ++removes;
        } else if (pick < 64) {
            // A QSO the log never had: nothing may change.
            watchdog.Step(i, "RemoveData0");
            SendQso(e, true, maker.Next());
            ++misses;
        } else if (pick < 92) {
            Qso typed = maker.Next();
            watchdog.Step(i, "CheckCall0");
            Check(e, typed);
            ++checks;
        } else {
            watchdog.Step(i, "GetResult0");
            Page(e);
            ++results;
        }
    }
    watchdog.Step(steps + 1, "GetResult0");
    const std::string stressed = Page(e);
    const double seconds = static_cast<double>(GetTickCount64() - began) / 1000.0;
    const unsigned taken = counter.RefreshesTaken();

    watchdog.Step(steps + 2, "ResetStats0, then AddData0 for every QSO left");
    Reset(e);
    for (const Qso& q : kept) SendQso(e, false, q);
    const std::string fresh = Page(e);
    const double freshSeconds = static_cast<double>(GetTickCount64() - began) / 1000.0 - seconds;

    call.Print({"stress", std::to_string(steps), std::to_string(seed), "adds=" + std::to_string(adds),
                "removes=" + std::to_string(removes), "misses=" + std::to_string(misses),
                "checks=" + std::to_string(checks), "results=" + std::to_string(results),
                "refreshes=" + std::to_string(refreshes), "left=" + std::to_string(kept.size())});
    PrintPage(call, "stressed-page", stressed);
    PrintPage(call, "fresh-page", fresh);
    call.Print({"stress-agree", PagesAgree(stressed, fresh) ? "yes" : "no"});
    // Timings vary from run to run, so they go to stderr, which no case checks.
    char timing[200];
    std::snprintf(timing, sizeof timing,
                  "stats-host: stress: %d calls in %.1f s, %u refreshes handled meanwhile%s; the fresh session of %u "
                  "QSOs in %.1f s\n",
                  steps, seconds, taken, counter ? "" : " (not counted)", static_cast<unsigned>(kept.size()),
                  freshSeconds);
    call.Host().errors.Write(timing);
}

}  // namespace

void RegisterStressVerbs(ScriptInterpreter& in) {
    in.RegisterVerb("stress", Stress,
                    "stress N SEED           ResetStats0 (OK1ABC, the live windows must open), then N calls of\n"
                    "                          AddData0, RemoveData0, CheckCall0 and GetResult0 in a mix drawn\n"
                    "                          from SEED while refreshes are posted; then the page, a fresh\n"
                    "                          session fed the QSOs left, its page, and whether they agree\n"
                    "                          -> stress N SEED COUNTS..., stressed-page LEN, page,\n"
                    "                          fresh-page LEN, page, stress-agree yes|no");
}
