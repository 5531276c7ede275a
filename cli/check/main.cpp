// okom-check: cross-checks a whole contest's logs against each other and
// publishes the checked results, scoring every log with the plug-in's own
// core, claimed and checked.
#include <algorithm>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "base/version.h"
#include "base/text.h"
#include "cli/check/check_run.h"
#include "cli/check/output_folder.h"
#include "cli/check/publish_results.h"
#include "cli/score/command_line.h"
#include "reports/text_encoding.h"

namespace {

constexpr int kAllRead = 0;
constexpr int kSomethingLeftOut = 1;
constexpr int kCannotRun = 2;

const char kUsage[] =
    "usage: okom-check [options] LOGDIR OUTDIR\n"
    "Cross-checks the OK-OM DX Contest SSB logs in LOGDIR (Cabrillo 2.0/3.0 and\n"
    "ADIF, one entrant each) and writes the checked results to OUTDIR:\n"
    "results.html, results.csv, results.json and ubn/CALL.txt for each entrant.\n"
    "A QSO is confirmed when the other station's log has it on the same band\n"
    "and mode within the tolerance; steady clock offsets are found and allowed\n"
    "for. Each log is scored twice by the plug-in's core: claimed, and checked\n"
    "without the QSOs the removal rules take out.\n"
    "  --minutes N       time tolerance in minutes (default 5)\n"
    "  --no-clock        do not look for clock offsets\n"
    "  --start TIME      contest start, inclusive (\"2024-12-14 12:00\")\n"
    "  --end TIME        contest end, exclusive; QSOs outside are left out\n"
    "  --remove LIST     also remove these verdicts from the checked logs\n"
    "  --keep LIST       keep these verdicts in the checked logs\n"
    "                    verdicts: nil, busted-call, busted-exchange, unique,\n"
    "                    not-checkable (default: remove nil, busted-call and\n"
    "                    busted-exchange; keep unique and not-checkable)\n"
    "  --threads N       threads to use (default: every core)\n"
    "  --timings         tell on stderr how long each step took\n"
    "  --cty FILE        the country file (default /usr/share/hamradio-files/cty.dat)\n"
    "  --help, --version\n"
    "Exit status: 0 every file was read, 1 some files or lines were left out\n"
    "(they are listed), 2 the check could not run.\n";

// A message on standard error. File names and calls come from outside:
// their control bytes are shown escaped.
void Tell(const std::string& message) { std::fprintf(stderr, "okom-check: %s\n", EscapeControlBytes(message).c_str()); }

int Fail(const std::string& message) {
    Tell(message);
    return kCannotRun;
}

bool Count(const std::string& text, int low, int& value) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < low || v > 100000) return false;
    value = static_cast<int>(v);
    return true;
}

}  // namespace

int Check(int argc, char** argv) {
    CheckRun run;
    run.options.threads = std::max(1u, std::thread::hardware_concurrency());
    std::string ctyPath = kDefaultCtyPath, error;
    std::vector<std::string> folders;
    bool timings = false;
    auto started = std::chrono::steady_clock::now();
    auto phase = [&](const char* name) {
        if (!timings) return;
        auto now = std::chrono::steady_clock::now();
        std::fprintf(stderr, "okom-check: %-10s %8.3f s\n", name, std::chrono::duration<double>(now - started).count());
        started = now;
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help") {
            std::fputs(kUsage, stdout);
            return kAllRead;
        }
        if (a == "--version") {
            std::printf("okom-check %s\n", STATS_VERSION_TEXT);
            return kAllRead;
        }
        if (a == "--timings") {
            timings = true;
            continue;
        }
        if (a == "--no-clock") {
            run.options.findClockOffsets = false;
            continue;
        }
        if (a.compare(0, 2, "--") != 0) {
            folders.push_back(a);
            continue;
        }
        std::string value;
        size_t equals = a.find('=');
        if (equals != std::string::npos) {
            value = a.substr(equals + 1);
            a.erase(equals);
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            return Fail(a + " needs a value (okom-check --help lists the options)");
        }
        int n = 0;
        if (a == "--minutes" && Count(value, 0, n)) run.options.minutes = n;
        else if (a == "--threads" && Count(value, 1, n)) run.options.threads = static_cast<unsigned>(n);
        else if (a == "--cty") ctyPath = value;
        else if (a == "--remove" || a == "--keep") {
            if (!(a == "--remove" ? run.rules.Remove(value, error) : run.rules.Keep(value, error))) return Fail(error);
        } else if (a == "--start" || a == "--end") {
            COleDateTime t = ParseContestTime(value);
            if (t.Status() != COleDateTime::valid) return Fail(a + " \"" + value + "\" is not a date and time such as \"2024-12-14 12:00\"");
            (a == "--start" ? run.options.start : run.options.end) = t;
        } else {
            return Fail("unknown option or bad value: " + a + " " + value + " (okom-check --help lists the options)");
        }
    }
    if (folders.size() != 2) return Fail("give LOGDIR and OUTDIR (okom-check --help)");
    run.logDir = folders[0];
    std::string outDir = folders[1];

    CtyDatabase cty;
    {
        std::ifstream ctyFile(ctyPath, std::ios::binary);
        if (!ctyFile) return Fail("cannot read the country file " + ctyPath + " (install Debian's hamradio-files or give --cty FILE)");
        if (!cty.Load(ctyFile, error)) return Fail("the country file " + ctyPath + " is damaged: " + error);
    }
    phase("cty");
    // The output folder is held from before the logs are read to the end:
    // a second run into it is refused, and no run reads the other's files.
    OutputFolder out;
    if (!out.Open(outDir, error)) return Fail(error);
    if (!ReadLogFolder(run.logDir, run.options.threads, run.folder, error)) return Fail(error);
    std::error_code ec;
    if (std::filesystem::equivalent(run.logDir, outDir, ec)) {
        // The earlier run's results in a folder that is both are no logs.
        auto& skipped = run.folder.skipped;
        skipped.erase(std::remove_if(skipped.begin(), skipped.end(), [](const SkippedFile& s) { return IsResultsName(s.file); }),
                      skipped.end());
    }
    phase("read");

    RunCheck(run, cty, phase);

    std::vector<std::string> errors;
    const bool written = PublishResults(run, out, errors);
    for (const std::string& e : errors) Tell(e);
    phase("publish");

    bool leftOut = !run.folder.skipped.empty() || !run.folder.duplicates.empty();
    for (const SkippedFile& s : run.folder.skipped) Tell(s.file + " not used: " + s.reason);
    for (const DuplicateLog& d : run.folder.duplicates) {
        Tell(d.dropped + " not used: a second log of " + d.call + " (" + d.used + " is used)");
    }
    size_t qsos = 0;
    for (size_t i = 0; i < run.folder.entrants.size(); ++i) {
        const EntrantLog& e = run.folder.entrants[i];
        qsos += e.log.qsos.size();
        if (!e.log.problems.empty()) leftOut = true;
        for (const std::string& n : e.notes) Tell(e.file + ": " + n);
        for (const std::string& p : run.scores[i].problems) Tell(e.file + ": " + p);
        if (run.judged[i].clockOffset != 0) {
            Tell(FormatText("%s: clock %s, allowed for (%d of %d QSOs agree)", e.file.c_str(),
                            ClockOffsetText(run.judged[i].clockOffset).c_str(), run.judged[i].matchedForOffset,
                            run.judged[i].comparedForOffset));
        }
    }
    if (!written) {
        Tell(FormatText("%zu logs, %zu QSOs checked; the results were not all written (see above)", run.folder.entrants.size(), qsos));
        return kCannotRun;
    }
    Tell(FormatText("%zu logs, %zu QSOs checked; results in %s", run.folder.entrants.size(), qsos, out.Path().c_str()));
    return leftOut ? kSomethingLeftOut : kAllRead;
}

// Whatever a run meets, it ends with a message and the status of a check
// that could not run, never on an exception (a log too big for the memory
// is left out where it is read, and listed).
int main(int argc, char** argv) {
    try {
        return Check(argc, argv);
    } catch (const std::bad_alloc&) {
        return Fail("the check could not run: not enough memory");
    } catch (const std::exception& e) {
        return Fail(std::string("the check could not run: ") + e.what());
    }
}
