// okom-check: cross-checks a whole contest's logs against each other and
// publishes the checked results, scoring every log with the plug-in's own
// core, claimed and checked.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/text.h"
#include "base/version.h"
#include "cli/check/check_run.h"
#include "cli/check/command_line.h"
#include "cli/check/output_folder.h"
#include "cli/check/publish_results.h"
#include "cli/score/command_line.h"
#include "replay/file_io.h"
#include "reports/text_encoding.h"

namespace {

constexpr int kAllRead = 0;
constexpr int kSomethingLeftOut = 1;
constexpr int kCannotRun = 2;

// A message on standard error. File names and calls come from outside:
// their control bytes are shown escaped.
void Tell(const std::string& message) { std::fprintf(stderr, "okom-check: %s\n", EscapeControlBytes(message).c_str()); }

int Fail(const std::string& message) {
    Tell(message);
    return kCannotRun;
}

}  // namespace

int Check(int argc, char** argv) {
    CheckRun run;
    CheckCommandLine line;
    std::string error;
    if (!ParseCheckCommandLine(argc, argv, run, line, error)) return Fail(error);
    if (line.help) {
        std::fputs(CheckUsageText().c_str(), stdout);
        return kAllRead;
    }
    if (line.version) {
        std::printf("okom-check %s\n", STATS_VERSION_TEXT);
        return kAllRead;
    }
    std::string outDir = line.outDir;
    const bool timings = line.timings;
    auto started = std::chrono::steady_clock::now();
    auto phase = [&](const char* name) {
        if (!timings) return;
        auto now = std::chrono::steady_clock::now();
        std::fprintf(stderr, "okom-check: %-10s %8.3f s\n", name, std::chrono::duration<double>(now - started).count());
        started = now;
    };

    CtyDatabase cty;
    if (!LoadCountryFile(line.ctyPath, cty, error)) return Fail(error);
    phase("cty");
    // The output folder is held from before the logs are read to the end:
    // a second run into it is refused, and no run reads the other's files.
    OutputFolder out;
    if (!out.Open(outDir, error)) return Fail(error);
    // The organisers' files beside the logs: each read whole, or the run stops.
    auto readOption = [&](const char* option, const std::string& path, std::string& text) {
        if (ReadWholeFile(path, text, error)) return true;
        error = std::string("cannot read the ") + option + " file " + path + ": " + error;
        return false;
    };
    std::string text;
    std::vector<std::string> order;
    if (!line.orderPath.empty()) {
        if (!readOption("--order", line.orderPath, text)) return Fail(error);
        std::istringstream lines(text);
        for (std::string name; std::getline(lines, name);) {
            name = TrimWhiteSpace(name);
            if (!name.empty()) order.push_back(name);
        }
    }
    if (!line.overridesPath.empty()) {
        if (!readOption("--overrides", line.overridesPath, text)) return Fail(error);
        if (!ParseOverrides(text, run.overrides, error))
            return Fail("the --overrides file " + line.overridesPath + ", " + error);
    }
    if (!line.categoriesPath.empty()) {
        if (!readOption("--categories", line.categoriesPath, text)) return Fail(error);
        if (!ParseCategories(text, run.categoriesByCall, error)) {
            return Fail("the --categories file " + line.categoriesPath + ", " + error);
        }
    }
    if (!ReadLogFolder(run.logDir, run.options.threads, run.folder, error, order)) return Fail(error);
    std::error_code ec;
    if (std::filesystem::equivalent(run.logDir, outDir, ec)) {
        // The earlier run's results in a folder that is both are no logs.
        auto& skipped = run.folder.skipped;
        skipped.erase(
            std::remove_if(skipped.begin(), skipped.end(), [](const SkippedFile& s) { return IsResultsName(s.file); }),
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
        Tell(d.dropped + " not used: a second log of " + d.call + " (" + d.used + " is used, " + d.why + ")");
    }
    for (const std::string& u : run.unmatchedOverrides) Tell(u);
    if (!run.unmatchedOverrides.empty()) leftOut = true;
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
        Tell(FormatText("%zu logs, %zu QSOs checked; the results were not all written (see above)",
                        run.folder.entrants.size(), qsos));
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
