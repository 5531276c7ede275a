// stats-host.exe: a test host for Stats.dll. It loads the plug-in from its
// own folder, changes into the work folder and runs a script of host calls,
// printing one result line per call (see Usage).
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "base/version.h"
#include "host/bench_replay.h"
#include "host/script_interpreter.h"
#include "host/win32/await_verbs.h"
#include "host/win32/cycle_verbs.h"
#include "host/win32/debug_output_verbs.h"
#include "host/win32/dialog_watcher.h"
#include "host/win32/file_verbs.h"
#include "host/win32/file_version.h"
#include "host/win32/first_frame_verbs.h"
#include "host/win32/focus_verbs.h"
#include "host/win32/layout_verbs.h"
#include "host/win32/refresh_bench_verbs.h"
#include "host/win32/screen_verbs.h"
#include "host/win32/stats_module.h"
#include "host/win32/stdio_sink.h"
#include "host/win32/stress_verbs.h"
#include "host/win32/title_verbs.h"
#include "host/win32/window_verbs.h"

namespace {

// The usage text comes in two halves because the verb list between them is built at run time from
// the registered verbs. Doubled backslashes in the literal print as single ones, so the four in a
// row before \\xHH show as two.
const char kUsageHead[] =
    "usage: stats-host.exe [--dir DIR] SCRIPT\n"
    "       stats-host.exe [--dir DIR] --bench N [SCRIPT]\n"
    "       stats-host.exe --version\n"
    "\n"
    "--bench N replays N QSOs the way the host does during a contest (AddData0,\n"
    "then GetResult0, and CheckCall0 for a typed call, for every QSO), taking\n"
    "them from the reset and add lines of SCRIPT (used again with new calls when\n"
    "it holds fewer) or from a made-up log, and prints the total time, the\n"
    "slowest single call and the mean of each export and the process's memory.\n"
    "\n"
    "--version prints the host's version and the version resource of the\n"
    "Stats.dll beside it (what the Details page of its properties shows).\n"
    "\n"
    "Loads Stats.dll from the folder of stats-host.exe, changes into DIR (where\n"
    "the journal, Plugins\\OK-OM-DX-SSB.ini, Quor2.ini and .cbr files are) and\n"
    "makes one host call per line of SCRIPT, printing one result line per call.\n"
    "\n"
    "Script lines: fields separated by TAB; lines starting with # and blank\n"
    "lines are skipped; a trailing CR is dropped. In a field \\t \\r \\n \\\\ and\n"
    "\\xHH stand for those bytes; a field that is exactly \\N passes a null\n"
    "pointer. Printed fields are escaped the same way (and \\xHH for control\n"
    "bytes and bytes from 127 up).\n"
    "Dates: YYYY-MM-DD HH:MM[:SS], invalid (status 1), null (status 2),\n"
    "days:VALUE[:STATUS] with any C double text (nan, inf, 1e300, -5.25), or \\N.\n"
    "\n"
    "Verbs:\n";

const char kUsageTail[] =
    "\n"
    "A message box of the plug-in is answered with OK and printed as\n"
    "  message CAPTION TEXT\n"
    "when it appears. The Cabrillo header dialog is printed as\n"
    "  dialog CAPTION KEY=VALUE... (all 22 fields as they opened)\n"
    "then filled and closed with the answer queued by \"dialog\"; with none\n"
    "queued it is cancelled and a line dialog-unanswered follows.\n"
    "\n"
    "A script that runs to its end prints \"end\" and exits 0. Exit 2: a script\n"
    "mistake (reported as SCRIPT:LINE: reason), a missing Stats.dll or export,\n"
    "or a bad DIR. Exit 3: the plug-in broke the calling contract.\n";

// Lets a COM object on this thread, and timers, be served between lines.
void PumpMessages() {
    MSG msg;
    // The null window takes messages for every window of this thread as well as thread messages,
    // and the loop ends as soon as the queue is empty. A WM_QUIT is removed like the others and
    // does not end the script.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// The process's memory counters, all 0 when the system will not say.
PROCESS_MEMORY_COUNTERS MemoryCounters() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    // A failed call clears the whole structure again, so callers read 0 rather than a half-filled
    // answer.
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) counters = {};
    return counters;
}

// The process's working set: every byte the log takes is touched, so its
// growth is what the log costs.
uint64_t MemoryInUse() { return MemoryCounters().WorkingSetSize; }

// Binary mode keeps CR and other bytes as they are for the script parser. An empty file counts as
// read: inserting its empty buffer sets the fail bit on content, which is not checked, and leaves
// file.bad() false.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream content;
    content << file.rdbuf();
    bytes = content.str();
    return !file.bad();
}

}  // namespace

// Verbs are registered before the arguments are read, because the usage text lists them. After
// that the order is script, work folder, DLL, then either the benchmark or the watched script run.
// Each failure prints one line to stderr and returns kScriptMistake.
int main(int argc, char** argv) {
    StdioSink out(stdout), errors(stderr);
    HostContext host(out, errors);
    // Only the path is worked out here. The DLL is loaded further down, so the usage and --version
    // work without loading it.
    StatsModule module("Stats.dll");
    host.loader = &module;
    ScriptInterpreter interpreter(host);
    RegisterExportVerbs(interpreter);
    RegisterWindowVerbs(interpreter, host);
    RegisterStressVerbs(interpreter);
    RegisterFileVerbs(interpreter);
    RegisterLayoutVerbs(interpreter);
    RegisterScreenVerbs(interpreter);
    RegisterFirstFrameVerbs(interpreter);
    RegisterDebugOutputVerbs(interpreter);
    RegisterTitleVerbs(interpreter);
    RegisterFocusVerbs(interpreter);
    RegisterAwaitVerbs(interpreter);
    RegisterRefreshBenchVerbs(interpreter);
    RegisterCycleVerbs(interpreter);

    std::string dir, scriptPath;
    long benchQsos = 0;
    bool help = argc < 2;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // Only a flag is set, so the remaining arguments are still checked: --help followed by
            // an unknown option ends as a mistake.
            help = true;
        } else if (arg == "--version") {
            // The version is joined to the text around it by the preprocessor, so
            // STATS_VERSION_TEXT must be a string literal. This option acts at once, and arguments
            // after it are not looked at.
            out.Write("stats-host.exe (Stats) " STATS_VERSION_TEXT "\n");
            out.Write("Stats.dll beside it: " + DescribeFileVersion(module.Path()));
            return kScriptCompleted;
        } else if (arg == "--dir" && i + 1 < argc) {
            // The value is consumed here. When --dir or --bench comes last with no value, its test
            // fails and it ends up as an unexpected argument.
            dir = argv[++i];
        } else if (arg == "--bench" && i + 1 < argc) {
            benchQsos = std::strtol(argv[++i], nullptr, 10);
            // strtol gives 0 for text that does not start with a number, which the lower bound
            // refuses. 10000000 is still accepted and 10000001 is not.
            if (benchQsos <= 0 || benchQsos > 10000000) {
                errors.Write("stats-host: --bench needs a number of QSOs\n");
                return kScriptMistake;
            }
        } else if (scriptPath.empty() && (arg.empty() || arg[0] != '-')) {
            // Only the first argument without a dash becomes the script; a second one finds
            // scriptPath filled and is reported as unexpected.
            scriptPath = arg;
        } else {
            errors.Write("stats-host: unexpected argument '" + arg + "'\n");
            return kScriptMistake;
        }
    }
    // A script is optional only with --bench, where benchQsos is above 0.
    if (help || (scriptPath.empty() && benchQsos == 0)) {
        std::string usage = kUsageHead + interpreter.VerbUsage() + kUsageTail;
        (help && argc >= 2 ? out : errors).Write(usage);
        // Help that was asked for goes to stdout and counts as success. A run with no arguments
        // also sets help, but argc is 1, so the same text goes to stderr as a mistake.
        return help && argc >= 2 ? kScriptCompleted : kScriptMistake;
    }

    std::string script;
    // The script is read before the folder changes, so a relative SCRIPT is found from the
    // caller's folder and not from DIR.
    if (!scriptPath.empty() && !ReadWholeFile(scriptPath, script)) {
        errors.Write("stats-host: cannot read " + scriptPath + "\n");
        return kScriptMistake;
    }
    // This comes before the load, so the plug-in starts with DIR as its current folder. The DLL's
    // own path is built from the executable's folder and does not depend on it.
    if (!dir.empty() && !SetCurrentDirectoryA(dir.c_str())) {
        errors.Write("stats-host: cannot change into " + dir + "\n");
        return kScriptMistake;
    }
    std::string error;
    if (!module.Load(host.exports, error)) {
        errors.Write("stats-host: " + error + "\n");
        return kScriptMistake;
    }

    // The benchmark returns before the dialog watcher and the interpreter come into play. Without
    // a SCRIPT the text passed on is empty.
    if (benchQsos > 0) {
        BenchReport report;
        if (!RunBenchReplay(host.exports, script, static_cast<size_t>(benchQsos), MemoryInUse, report, error)) {
            errors.Write("stats-host: " + error + "\n");
            return kScriptMistake;
        }
        // The peak covers the whole life of the process, including start-up and loading, not just
        // the replay.
        report.peakMemory = MemoryCounters().PeakWorkingSetSize;
        out.Write(FormatBenchReport(report));
        return kScriptCompleted;
    }

    // The watcher has to exist before the first line runs, since a plug-in call can open a modal
    // box and would not return until it is answered. Declared last, it is also destroyed first,
    // while the host it refers to is still alive.
    DialogWatcher watcher(host);
    if (!watcher.Installed()) {
        errors.Write("stats-host: cannot watch for dialogs\n");
        return kScriptMistake;
    }
    interpreter.afterEachLine = PumpMessages;
    // The interpreter's result becomes the exit status.
    return interpreter.Run(scriptPath, script);
}
