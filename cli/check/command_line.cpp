/*
 * Turns okom-check's arguments into a CheckRun's options, rules and log folder, plus the
 * CheckCommandLine fields that stay with the caller. One declaration of the options serves both
 * parsing and the help text, so the two cannot list different options. Parsing goes in two stages:
 * the library first fills strings and flags, then ParseCheckCommandLine converts them one by one
 * and stops at the first bad one. Options not given leave the run's defaults alone, except the
 * thread count, which is taken from the machine.
 */
#include "cli/check/command_line.h"

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>

#include "cli/options/option_table.h"
#include "cli/score/command_line.h"

namespace {

// What the table parses into before it is checked and converted.
struct RawOptions {
    // Numbers and times stay text here, so that a bad one is refused with this program's own
    // message, quoting what was typed.
    std::string minutes, threads, start, end, consensus, consensusMinutes, portable;
    std::vector<std::string> remove, keep, folders;
    bool noClock = false;
    // Kept to recognise the two options again in the parse order, by comparing pointers.
    CLI::Option* removeOption = nullptr;
    CLI::Option* keepOption = nullptr;
};

const char kHelpHint[] = " (okom-check --help lists the options)";

// okom-check's options: each once, with what it sets and its usage rows.
std::string DeclareOptions(CLI::App& app, CheckCommandLine& line, RawOptions& raw) {
    // The declared options write into line and raw, so both must outlive the parsing of app. The
    // returned rows matter only to the help text; the parser ignores them.
    OptionTable table(app, 20);
    table.Value("--minutes", "N", raw.minutes, "time tolerance in minutes (default 5)");
    table.Flag("--no-clock", raw.noClock, "do not look for clock offsets");
    table.Value("--start", "TIME", raw.start, "contest start, inclusive (\"2024-12-14 12:00\")");
    table.Value("--end", "TIME", raw.end, "contest end, exclusive; QSOs outside are left out");
    raw.removeOption = table.Values("--remove", "LIST", raw.remove, "also remove these verdicts from the checked logs");
    raw.keepOption = table.Values("--keep", "LIST", raw.keep,
                                  "keep these verdicts in the checked logs\n"
                                  "verdicts: nil, busted-call, busted-exchange,\n"
                                  "wrong-band, band-unclear, unique, not-checkable, dupe\n"
                                  "(default: remove nil, busted-call, busted-exchange,\n"
                                  "wrong-band and band-unclear; keep the others)");
    table.Value("--consensus", "N", raw.consensus,
                "stations that sent no log: a call in one log only, a\n"
                "character or two from a call N other logs worked on the\n"
                "band around then, is a busted call; a district N logs and\n"
                "most agree on decides a busted exchange (default 3, 0: off)");
    table.Value("--consensus-minutes", "M", raw.consensusMinutes, "what \"around then\" is, either way (default 60)");
    table.Value("--portable", "RULE", raw.portable,
                "strict: a /P one side left out or added is a busted call\n"
                "(default); lenient: confirmed, with a note");
    table.Value("--order", "FILE", line.orderPath,
                "which of two logs of one call counts: the later in FILE\n"
                "(one file name a line, earliest received first); default:\n"
                "the one modified later, ties by the name that sorts last");
    table.Value("--overrides", "FILE", line.overridesPath,
                "the organisers' decisions, applied last: CSV rows of file,\n"
                "line, keep or remove, reason; a row that names no QSO is\n"
                "listed and the run exits 1");
    table.Value("--categories", "FILE", line.categoriesPath,
                "the categories of ADIF logs (which carry none): CSV rows\n"
                "of call, operator, band, power, transmitter, overlay");
    table.Value("--threads", "N", raw.threads, "threads to use (default: every core)");
    table.Flag("--timings", line.timings, "tell on stderr how long each step took");
    table.Value("--cty", "FILE", line.ctyPath,
                ("the country file (default " + std::string(kDefaultCtyPath) + ")").c_str());
    table.Flag("--help", line.help);
    table.Flag("--version", line.version);
    table.Row("--help, --version", "");
    // Both folders land in one list of any length; the caller checks that there are exactly two.
    app.add_option("LOGDIR OUTDIR", raw.folders);
    return table.Rows();
}

// Accepts a whole number from low to 100000 and leaves value untouched otherwise. "12x" fails
// because strtol stops at the x. Empty text needs its own test, since strtol would return 0 with
// end already on the terminator. A number too big for long comes back as the largest or smallest
// long, so the range test refuses it too.
bool Count(const std::string& text, int low, int& value) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < low || v > 100000) return false;
    value = static_cast<int>(v);
    return true;
}

}  // namespace

bool ParseCheckCommandLine(int argc, const char* const* argv, CheckRun& run, CheckCommandLine& line,
                           std::string& error) {
    CLI::App app;
    RawOptions raw;
    line.ctyPath = kDefaultCtyPath;
    DeclareOptions(app, line, raw);
    if (!ParseOptions(app, argc, argv, error)) {
        error += kHelpHint;
        return false;
    }
    // Returns before any value or folder is checked, so --help works without LOGDIR and OUTDIR;
    // the run is not filled in then.
    if (line.help || line.version) return true;
    // Returns false itself, so a caller can set the message and leave in one statement.
    auto badValue = [&](const char* option, const std::string& value) {
        error = std::string("unknown option or bad value: ") + option + " " + value + kHelpHint;
        return false;
    };
    int n = 0;
    // Asks whether the option was given, not whether its text is empty: an empty value given
    // explicitly reaches Count and is refused.
    if (app.count("--minutes")) {
        if (!Count(raw.minutes, 0, n)) return badValue("--minutes", raw.minutes);
        run.options.minutes = n;
    }
    if (app.count("--consensus")) {
        if (!Count(raw.consensus, 0, n)) return badValue("--consensus", raw.consensus);
        run.options.consensusLogs = n;
    }
    if (app.count("--consensus-minutes")) {
        if (!Count(raw.consensusMinutes, 0, n)) return badValue("--consensus-minutes", raw.consensusMinutes);
        run.options.consensusMinutes = n;
    }
    if (app.count("--portable")) {
        if (raw.portable != "strict" && raw.portable != "lenient") return badValue("--portable", raw.portable);
        run.options.portableLenient = raw.portable == "lenient";
    }
    // hardware_concurrency may return 0 when the number is unknown; at least one thread is used
    // then.
    run.options.threads = std::max(1u, std::thread::hardware_concurrency());
    if (app.count("--threads")) {
        if (!Count(raw.threads, 1, n)) return badValue("--threads", raw.threads);
        run.options.threads = static_cast<unsigned>(n);
    }
    if (raw.noClock) run.options.findClockOffsets = false;
    // An option not given counts as success and leaves time as it was.
    auto contestTime = [&](const char* option, const std::string& text, COleDateTime& time) {
        if (!app.count(option)) return true;
        time = ParseContestTime(text);
        if (time.Status() == COleDateTime::valid) return true;
        error = std::string(option) + " \"" + text + "\" is not a date and time such as \"2024-12-14 12:00\"";
        return false;
    };
    if (!contestTime("--start", raw.start, run.options.start) || !contestTime("--end", raw.end, run.options.end)) {
        return false;
    }
    // --remove and --keep in the order given: a later one overrules an
    // earlier one for the same verdict.
    size_t removes = 0, keeps = 0;
    // The parse order has an entry for each time an option was given, while the values sit in two
    // separate lists, so each list has its own counter. For --remove unique --keep nil --remove
    // dupe, the calls take remove[0], keep[0], remove[1]. This relies on one stored value per
    // occurrence.
    for (const CLI::Option* option : app.parse_order()) {
        if (option == raw.removeOption && !run.rules.Remove(raw.remove[removes++], error)) return false;
        if (option == raw.keepOption && !run.rules.Keep(raw.keep[keeps++], error)) return false;
    }
    // Checked last, so a bad option value is reported before a missing folder.
    if (raw.folders.size() != 2) {
        error = "give LOGDIR and OUTDIR (okom-check --help)";
        return false;
    }
    run.logDir = raw.folders[0];
    line.outDir = raw.folders[1];
    return true;
}

std::string CheckUsageText() {
    // Throwaway objects: nothing is parsed into them, they only let DeclareOptions build its rows.
    CLI::App app;
    CheckCommandLine line;
    RawOptions raw;
    return "usage: okom-check [options] LOGDIR OUTDIR\n"
           "Cross-checks the OK-OM DX Contest SSB logs in LOGDIR (Cabrillo 2.0/3.0 and\n"
           "ADIF, one entrant each) and writes the checked results to OUTDIR:\n"
           "results.html, results.csv, results.json and ubn/CALL.txt for each entrant.\n"
           "A QSO is confirmed when the other station's log has it on the same band\n"
           "and mode within the tolerance; steady clock offsets are found and allowed\n"
           "for. Each log is scored twice by the plug-in's core: claimed, and checked\n"
           "without the QSOs the removal rules take out.\n" +
           DeclareOptions(app, line, raw) +
           "Exit status: 0 every file was read, 1 some files or lines were left out\n"
           "(they are listed), 2 the check could not run.\n";
}
