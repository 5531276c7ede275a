/*
 * Replays a log through the plug-in's exported functions, one QSO at a time, and measures how long
 * the calls take and how much memory they use. The QSOs come from a script or are made up, are
 * brought to exactly the number asked for, and are all prepared before the first timed call. After
 * one reset, each QSO is added, the result is fetched and a call is checked, in that order, as
 * each step works on the log the earlier ones built. The figures gather in a BenchReport, which
 * FormatBenchReport turns into lines of text.
 */
#include "host/bench_replay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "host/script_fields.h"
#include "host/script_values.h"
#include "log/contest_rules.h"
#include "log/qso_input.h"

namespace {

using Clock = std::chrono::steady_clock;

// The values given here serve a made-up log and a script without a reset line.
struct BenchSession {
    std::string ownCall = "OK1BEN", ownPrefix = "OK", ownContinent = "EU";
    COleDateTime start = COleDateTime::FromParts(2026, 12, 12, 12, 0, 0);
    COleDateTime end = COleDateTime::FromParts(2026, 12, 13, 12, 0, 0);
    std::vector<QsoInput> qsos;
};

// Takes only the reset and add lines of a host script; other commands are split but passed over.
// If there are several resets the last one sets the session, and the QSOs added before it stay.
bool ParseScript(std::string_view script, BenchSession& session, std::string& error) {
    size_t from = 0;
    int lineNumber = 0;
    std::vector<ScriptField> f;
    while (from < script.size()) {
        size_t end = script.find('\n', from);
        if (end == std::string_view::npos) end = script.size();
        std::string_view line = script.substr(from, end - from);
        from = end + 1;
        ++lineNumber;
        // A script with CRLF line ends would otherwise carry the '\r' into its last field.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (IsBlankOrComment(line)) continue;
        if (!SplitScriptLine(line, f, error)) return false;
        DateArgument date;
        // The counts include the command word. A reset or add line with another number of fields
        // is passed over like any other command, without an error.
        if (f[0].text == "reset" && f.size() >= 7) {
            DateArgument start, stop;
            // Both dates are parsed before the session is touched, so a bad reset line leaves it
            // as it was.
            if (!ParseDateField(f[3], start, error) || !ParseDateField(f[4], stop, error)) return false;
            session.ownCall = f[2].text;
            session.start = start.value;
            session.end = stop.value;
            session.ownPrefix = f[5].text;
            session.ownContinent = f[6].text;
        } else if (f[0].text == "add" && f.size() == 13) {
            QsoInput q;
            if (!ParseDateField(f[3], date, error) || !ParseUInt32(f[4].text, q.freqHz)) {
                error = "line " + std::to_string(lineNumber) + ": bad add line";
                return false;
            }
            q.ownCall = f[1].text;
            q.call = f[2].text;
            q.time = date.value;
            q.mode = f[5].text;
            q.rstSent = f[6].text;
            q.rstRcvd = f[7].text;
            q.exchSent = f[8].text;
            q.exchRcvd = f[9].text;
            q.prefix = f[10].text;
            q.continent = f[11].text;
            q.band = f[12].text;
            session.qsos.push_back(q);
        }
    }
    if (session.qsos.empty()) error = "the script holds no add line";
    return !session.qsos.empty();
}

// A plain made-up log: stations of a few countries on the six bands.
void MakeUpLog(BenchSession& session, size_t n) {
    // Indexed together with kContestBands below, so the two must list the bands in the same order.
    static const uint32_t kBandHz[kBandCount] = {1850000, 3700000, 7100000, 14200000, 21300000, 28500000};
    static const struct {
        const char *prefix, *continent, *call;
    } kCountries[] = {{"OK", "EU", "OK1"}, {"OM", "EU", "OM3"}, {"DL", "EU", "DL2"}, {"SP", "EU", "SP5"},
                      {"W", "NA", "K1"},   {"JA", "AS", "JA1"}, {"UA", "EU", "RA3"}, {"I", "EU", "IK2"}};
    // The seed is fixed so that runs of one build work the same log and their times can be
    // compared.
    uint32_t seed = 12345;
    // The unsigned product wraps at 2^32, which is well defined. Callers shift the value right by
    // 8 because the low bits of such a generator repeat quickly: the lowest three come round every
    // 8 steps.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (size_t i = 0; i < n; ++i) {
        const auto& c = kCountries[(next() >> 8) % 8];
        QsoInput q;
        q.ownCall = session.ownCall;
        q.call = std::string(c.call) + static_cast<char>('A' + (next() >> 8) % 26) +
                 static_cast<char>('A' + (next() >> 8) % 26) + static_cast<char>('A' + (next() >> 8) % 26);
        // The band changes after every 40 QSOs: 0 to 39 are on the first, 40 to 79 on the second,
        // and QSO 240 is back on the first.
        int band = static_cast<int>((i / 40) % 6);
        q.band = kContestBands[band];
        q.freqHz = kBandHz[band];
        q.mode = "SSB";
        q.rstSent = q.rstRcvd = "59";
        q.exchSent = std::to_string(i + 1);
        // OK and OM stations send a fixed group of letters, the others a number that grows by one
        // every three QSOs: QSO 7 gets 1 + 7 / 3 = 3.
        q.exchRcvd = (c.prefix[0] == 'O') ? (c.prefix[1] == 'K' ? "APA" : "BAA") : std::to_string(1 + i / 3);
        q.prefix = c.prefix;
        q.continent = c.continent;
        // Spreads the log evenly over one day from the start: with n = 1440 the QSOs are a minute
        // apart. As i / n stays below 1, the last one falls before the default end.
        q.time = COleDateTime(session.start.Days() + static_cast<double>(i) / n, COleDateTime::valid);
        session.qsos.push_back(q);
    }
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A moment just past on the system clock, in seconds since 1970: read for
// a slow call only, after its QSO's calls are timed.
double UnixSecondsAt(Clock::time_point moment) {
    // The steady clock has no fixed relation to the calendar, so the time passed since the moment
    // is taken off the system clock's present reading: 3 ms after the moment, a reading of
    // 1000.003 gives 1000.000.
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch() - (Clock::now() - moment);
    return std::chrono::duration<double>(sinceEpoch).count();
}

}  // namespace

bool RunBenchReplay(const ExportTable& x, std::string_view script, size_t n,
                    const std::function<uint64_t()>& memoryInUse, BenchReport& report, std::string& error) {
    // Tested before anything else, because the calls below go through the table's pointers.
    if (!IsComplete(x)) {
        error = "the plug-in is not loaded";
        return false;
    }
    BenchSession session;
    if (script.empty()) {
        MakeUpLog(session, n);
    } else if (!ParseScript(script, session, error)) {
        return false;
    }
    // A log shorter than n is worked again by new stations.
    const size_t given = session.qsos.size();
    // Repeats the given QSOs under changed calls: with 100 given, QSO 250 is a copy of QSO 50 with
    // "X2" before its call. The copies keep their old times, so time jumps back at the start of
    // each round. The remainder never divides by zero, as a script without QSOs was refused above
    // and a made-up log already has n.
    for (size_t i = given; i < n; ++i) {
        QsoInput q = session.qsos[i % given];
        q.call = "X" + std::to_string(i / given) + q.call;
        session.qsos.push_back(q);
    }
    // Cuts a script that holds more than n QSOs.
    session.qsos.resize(n);

    report = BenchReport();
    report.qsos = n;
    // The total runs from here, so it also holds the reset, the memory readings and the
    // bookkeeping between calls, and is more than the sum of the timed calls.
    const Clock::time_point begin = Clock::now();
    Clock::time_point t = Clock::now();
    x.ResetStats0("", 0, session.ownCall.c_str(), &session.start, &session.end, "", "", "", "", "", "", "", "", "",
                  session.ownPrefix.c_str(), 0, 0, 0, 0, 0, "", session.ownContinent.c_str(), "");
    report.slowestResetMs = Milliseconds(Clock::now() - t);
    // Read after the reset and with the session's QSOs already in memory, so that the growth
    // measured later leaves both out.
    report.memoryBefore = memoryInUse();

    COleDateTime unused(0, COleDateTime::null);
    char buffer[10];
    int claimed = 0;
    for (size_t i = 0; i < n; ++i) {
        QsoInput& q = session.qsos[i];
        // The four readings form a chain: the end of one call is the start of the next. Work put
        // between them would be counted as the plug-in's.
        t = Clock::now();
        x.AddData0(q.ownCall.c_str(), q.call.c_str(), &q.time, &unused, &unused, &unused, 0, q.freqHz, q.mode.c_str(),
                   q.rstSent.c_str(), q.rstRcvd.c_str(), q.exchSent.c_str(), q.exchRcvd.c_str(), "", "", "", "", "", "",
                   "", "", "", q.prefix.c_str(), 0, 0, 0, 0, 0, "", q.continent.c_str(), "", q.band.c_str(), "");
        Clock::time_point added = Clock::now();
        x.GetResult0(&claimed);
        Clock::time_point scored = Clock::now();
        // The operator types the next call: one already in the log.
        const QsoInput& typed = session.qsos[(i * 7919) % (i + 1)];
        // Cleared so that nothing from the previous check is left in the buffer.
        std::fill(buffer, buffer + sizeof buffer, '\0');
        x.CheckCall0(typed.call.c_str(), 0, 0, "SSB", "", "", "", "", "", "", "", "", "", typed.prefix.c_str(), 0, 0, 0,
                     0, 0, "", "", "", "", "", q.band.c_str(), q.band.c_str(), buffer, nullptr);
        Clock::time_point checked = Clock::now();
        // Called only after the three calls of a QSO are timed, so its own cost falls outside the
        // figures. A call of exactly 2 ms counts as slow. The list of slow calls stops at its
        // limit while the counter goes on, and of equally slow calls the first keeps its place.
        auto keep = [i, &report](const char* name, double& slowest, size_t& at, double& total, size_t& over2Ms,
                                 double ms, Clock::time_point ended) {
            total += ms;
            if (ms >= 2.0) {
                ++over2Ms;
                if (report.slowCalls.size() < BenchReport::kMaxSlowCalls)
                    report.slowCalls.push_back({name, i, ms, UnixSecondsAt(ended)});
            }
            if (ms > slowest) {
                slowest = ms;
                at = i;
            }
        };
        keep("AddData0", report.slowestAddMs, report.slowestAddAt, report.totalAddMs, report.addsOver2Ms,
             Milliseconds(added - t), added);
        keep("GetResult0", report.slowestResultMs, report.slowestResultAt, report.totalResultMs, report.resultsOver2Ms,
             Milliseconds(scored - added), scored);
        keep("CheckCall0", report.slowestCheckMs, report.slowestCheckAt, report.totalCheckMs, report.checksOver2Ms,
             Milliseconds(checked - scored), checked);
        // Memory is read at QSO 0, 256, 512 and so on, after the timings; a short peak between two
        // readings is not seen.
        if (i % 256 == 0) report.peakMemory = std::max(report.peakMemory, memoryInUse());
    }
    report.totalSeconds = std::chrono::duration<double>(Clock::now() - begin).count();
    report.memoryAfter = memoryInUse();
    // Brings in the growth since the last sample.
    report.peakMemory = std::max(report.peakMemory, report.memoryAfter);
    return true;
}

std::string FormatBenchReport(const BenchReport& r) {
    char text[768];
    // A run of no QSOs divides by 1, so its means come out as 0. Memory that did not grow is
    // likewise shown as 0 bytes per QSO.
    const double calls = r.qsos ? static_cast<double>(r.qsos) : 1.0;
    const double perQso = r.qsos && r.memoryAfter > r.memoryBefore
                              ? static_cast<double>(r.memoryAfter - r.memoryBefore) / static_cast<double>(r.qsos)
                              : 0.0;
    std::snprintf(text, sizeof text,
                  "bench-qsos %zu\n"
                  "total-seconds %.3f\n"
                  "slowest-ms ResetStats0 %.3f\n"
                  "slowest-ms AddData0 %.3f at-qso %zu\n"
                  "slowest-ms GetResult0 %.3f at-qso %zu\n"
                  "slowest-ms CheckCall0 %.3f at-qso %zu\n"
                  "mean-ms AddData0 %.4f\n"
                  "mean-ms GetResult0 %.4f\n"
                  "mean-ms CheckCall0 %.4f\n"
                  "calls-over-2ms AddData0 %zu\n"
                  "calls-over-2ms GetResult0 %zu\n"
                  "calls-over-2ms CheckCall0 %zu\n"
                  "peak-working-set-bytes %llu\n"
                  "bytes-per-qso %.0f\n",
                  r.qsos, r.totalSeconds, r.slowestResetMs, r.slowestAddMs, r.slowestAddAt, r.slowestResultMs,
                  r.slowestResultAt, r.slowestCheckMs, r.slowestCheckAt, r.totalAddMs / calls, r.totalResultMs / calls,
                  r.totalCheckMs / calls, r.addsOver2Ms, r.resultsOver2Ms, r.checksOver2Ms,
                  static_cast<unsigned long long>(r.peakMemory), perQso);
    // Copied out before the loop, which uses the same buffer again for its own lines.
    std::string out = text;
    for (const BenchReport::SlowCall& c : r.slowCalls) {
        std::snprintf(text, sizeof text, "slow-call %s at-qso %zu ms %.3f ended-unix %.3f\n", c.exportName, c.at, c.ms,
                      c.endedUnixSeconds);
        out += text;
    }
    return out;
}
