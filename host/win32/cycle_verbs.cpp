#include "host/win32/cycle_verbs.h"

#include <windows.h>
#include <psapi.h>

#include <cstdint>
#include <string>

#include "base/ole_date_time.h"
#include "host/script_fields.h"
#include "host/win32/plugin_windows.h"

namespace {

// The next free thread-local-storage index: the system hands out the
// lowest free one, so a slot a cycle leaves behind moves it up for good.
DWORD NextFreeTlsIndex() {
    const DWORD index = TlsAlloc();
    if (index != TLS_OUT_OF_INDEXES) TlsFree(index);
    return index;
}

uint64_t WorkingSet() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    return GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) ? counters.WorkingSetSize : 0;
}

void PumpFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    } while (GetTickCount() - start < milliseconds);
}

bool AnyPluginWindow() {
    const PluginWindows found = FindPluginWindows();
    for (HWND window : found.byKind) {
        if (window) return true;
    }
    return false;
}

// A session start with the live windows, as a DL station: the start toggle
// lets every other one open them, so two in a row always leave them open.
void StartSessionWithWindows(const ExportTable& e) {
    static const char* u = "";
    COleDateTime start = COleDateTime::FromParts(2026, 3, 7, 12, 0, 0);
    COleDateTime end = COleDateTime::FromParts(2026, 3, 8, 12, 0, 0);
    for (int i = 0; i < 2; ++i) {
        e.ResetStats0(u, 0, "DL1ABC", &start, &end, u, u, u, u, u, u, u, u, u, "DL", 0, 0, 0, 0.0, 0.0, u, "EU", u);
    }
}

// cycles N [windows]: N loads and unloads of the plug-in, each with a
// session start and its live windows when asked. What a leak would show:
// the next free TLS index and the working set, taken after the first 100
// cycles and at the end (the figures go to standard error, the verdict to
// the output), and every cycle's windows gone with its unload.
void Cycles(VerbCall& call) {
    call.ExpectArgs(1, 2);
    const int32_t count = call.Int(0);
    const bool withWindows = call.ArgCount() == 2;
    if (withWindows && call.Word(1) != "windows") throw ScriptError("cycles takes N [windows]");
    if (count <= 100) throw ScriptError("cycles needs more than 100 cycles: the first 100 settle the process");
    HostContext& host = call.Host();
    if (!host.loader) throw ScriptError("this host cannot load the plug-in");
    if (host.loader->IsLoaded()) host.loader->Unload(host.exports);

    DWORD tlsAt100 = 0;
    uint64_t memoryAt100 = 0;
    int windowsShown = 0, windowsLeft = 0, modulesLeft = 0;
    for (int32_t i = 1; i <= count; ++i) {
        std::string error;
        if (!host.loader->Load(host.exports, error)) throw ScriptError("cycle " + std::to_string(i) + ": " + error);
        if (withWindows) {
            StartSessionWithWindows(host.exports);
            if (WaitForSetupWindow(5000, &PumpFor)) ++windowsShown;
        }
        host.loader->Unload(host.exports);
        if (withWindows && AnyPluginWindow()) ++windowsLeft;
        if (GetModuleHandleA("Stats.dll")) ++modulesLeft;
        if (i == 100) {
            tlsAt100 = NextFreeTlsIndex();
            memoryAt100 = WorkingSet();
        }
    }
    const DWORD tlsAtEnd = NextFreeTlsIndex();
    const int64_t grown = static_cast<int64_t>(WorkingSet()) - static_cast<int64_t>(memoryAt100);
    host.errors.Write("cycles: next free TLS index " + std::to_string(tlsAt100) + " after 100, " +
                      std::to_string(tlsAtEnd) + " after " + std::to_string(count) + "; working set grew " +
                      std::to_string(grown / 1024) + " KB after the first 100\n");
    std::vector<std::string> fields = {"cycles", std::to_string(count), "still-mapped", std::to_string(modulesLeft)};
    if (withWindows) {
        fields.insert(fields.end(),
                      {"windows-shown", std::to_string(windowsShown), "windows-left", std::to_string(windowsLeft)});
    }
    fields.insert(fields.end(),
                  {"tls-growth", std::to_string(static_cast<int64_t>(tlsAtEnd) - tlsAt100), "memory-growth",
                   grown < (1 << 20) ? "under-1MB" : std::to_string(grown / 1024) + "KB"});
    call.Print(fields);
    std::string error;
    if (!host.loader->Load(host.exports, error)) throw ScriptError(error);
}

}  // namespace

void RegisterCycleVerbs(ScriptInterpreter& in) {
    in.RegisterVerb("cycles", Cycles,
                    "cycles N [windows]      N loads and unloads (with a session start and its windows) ->\n"
                    "                          cycles N [windows-shown K windows-left L] tls-growth G memory-growth M");
}
