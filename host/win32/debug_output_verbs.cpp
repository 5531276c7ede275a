#include "host/win32/debug_output_verbs.h"

#include <windows.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "host/script_fields.h"

namespace {

// OutputDebugStringA raises this exception before anything else sees the
// text; a vectored handler gets it on the thread that wrote, and passes it
// on untouched.
std::mutex g_linesLock;
std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}

LONG CALLBACK CatchDebugOutput(EXCEPTION_POINTERS* info) {
    const EXCEPTION_RECORD* record = info->ExceptionRecord;
    if (record->ExceptionCode == DBG_PRINTEXCEPTION_C && record->NumberParameters >= 2) {
        const char* text = reinterpret_cast<const char*>(record->ExceptionInformation[1]);
        const size_t length = static_cast<size_t>(record->ExceptionInformation[0]);
        if (text && length > 0) {
            std::string line(text, length - 1);
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            std::lock_guard<std::mutex> guard(g_linesLock);
            Lines().push_back(std::move(line));
        }
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

// diagnostics: every line written since the last time, each text once in
// the order it first came, with the number of times it came.
void PrintDiagnostics(VerbCall& call) {
    call.ExpectArgs(0);
    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> guard(g_linesLock);
        lines.swap(Lines());
    }
    std::vector<std::pair<std::string, size_t>> counted;
    for (std::string& line : lines) {
        auto same = std::find_if(counted.begin(), counted.end(), [&](const auto& c) { return c.first == line; });
        if (same == counted.end()) {
            counted.emplace_back(std::move(line), 1);
        } else {
            ++same->second;
        }
    }
    for (const auto& [text, count] : counted) call.Print({"diagnostic", std::to_string(count), EscapeField(text)});
    call.Print({"diagnostics", "end"});
}

}  // namespace

void RegisterDebugOutputVerbs(ScriptInterpreter& in) {
    AddVectoredExceptionHandler(1, CatchDebugOutput);
    in.RegisterVerb(
        "diagnostics", PrintDiagnostics,
        "diagnostics             the plug-in's debug output since the last time -> diagnostic COUNT TEXT..., "
        "diagnostics end");
}
