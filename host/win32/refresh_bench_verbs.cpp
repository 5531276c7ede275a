/*
 * Times call checks against the open setup window, one at a time. The script's thread makes the
 * check and posts a mark behind the refresh; the hook on the UI thread stamps the moment it takes
 * each of them. The two threads share only the atomics, and the script's thread waits for the mark
 * count to change before it reads the stamps.
 */
#include "host/win32/refresh_bench_verbs.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "host/win32/plugin_windows.h"
#include "host/win32/window_verb_support.h"
#include "windows/live_messages.h"
#include "windows/unique_handle.h"

namespace {

constexpr WPARAM kEndMarkWParam = 0x5242;  // behind each refresh in the UI thread's queue
std::atomic<LONGLONG> g_refreshTakenAt{0};
std::atomic<LONGLONG> g_markTakenAt{0};
std::atomic<unsigned> g_marksTaken{0};

LONGLONG Now() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart;
}

// On the UI thread, as it takes each message: the refresh's handler runs
// from the taking of the refresh to the taking of the mark queued behind it.
LRESULT CALLBACK TimeQueue(int code, WPARAM removal, LPARAM message) {
    if (code == HC_ACTION && removal == PM_REMOVE) {
        const MSG* msg = reinterpret_cast<const MSG*>(message);
        if (msg->message == WM_STATS_REFRESH) g_refreshTakenAt = Now();
        if (msg->message == WM_NULL && msg->wParam == kEndMarkWParam) {
            // The time is stored before the count goes up, so a waiter that sees the new count
            // also sees its time.
            g_markTakenAt = Now();
            g_marksTaken.fetch_add(1);
        }
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

double Milliseconds(LONGLONG ticks) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    // With a frequency of 10000000, 25000 ticks are 2.5 ms.
    return 1000.0 * static_cast<double>(ticks) / static_cast<double>(frequency.QuadPart);
}

std::string Figures(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    // Takes an existing sample, rounding the rank down: of 10 values the median is index 4 and p90
    // index 8. The list must not be empty, which the count check in BenchRefresh ensures.
    auto at = [&](double share) { return ms[static_cast<size_t>(share * static_cast<double>(ms.size() - 1))]; };
    char text[160];
    std::snprintf(text, sizeof text, "min %.2f median %.2f p90 %.2f max %.2f", ms.front(), at(0.5), at(0.9), ms.back());
    return text;
}

// bench-refresh N CALL MODE PREFIX BAND: N call checks one after another,
// each waited for until its refresh has run. Prints the times in ms.
void BenchRefresh(VerbCall& call) {
    call.ExpectArgs(5);
    const int32_t count = call.Int(0);
    if (count < 1) throw ScriptError("bench-refresh takes a count from 1 up");
    HWND setup = RequirePluginWindow("setup");
    UniqueHhook hook(SetWindowsHookExW(WH_GETMESSAGE, &TimeQueue, nullptr, GetWindowThreadProcessId(setup, nullptr)));
    if (!hook) throw ScriptError("cannot watch the plug-in's UI thread");
    std::vector<double> checkToDone, handler;
    const char* u = "";
    for (int32_t i = 0; i < count; ++i) {
        char exchange[32] = {}, never[32] = {};
        // Read before the mark is posted, so even a mark taken at once is noticed.
        const unsigned marks = g_marksTaken.load();
        const LONGLONG start = Now();
        call.Exports().CheckCall0(call.Text(1), 0, 0, call.Text(2), u, u, u, u, u, u, u, u, u, call.Text(3), 0, 0, 0,
                                  0.0, 0.0, u, u, u, u, u, call.Text(4), call.Text(4), exchange, never);
        // Posted messages are taken in order, so the mark times the handler only if the refresh is
        // already queued when CheckCall0 returns.
        PostMessageW(setup, WM_NULL, kEndMarkWParam, 0);
        const DWORD waitStart = GetTickCount();
        while (g_marksTaken.load() == marks) {
            if (GetTickCount() - waitStart > 10000) throw ScriptError("the UI thread took no refresh");
            // Messages are served while waiting because the UI thread may need an object living on
            // this thread to finish its refresh.
            ServeMessagesFor(0);
            SwitchToThread();
        }
        checkToDone.push_back(Milliseconds(g_markTakenAt.load() - start));
        // Leaves out the check itself and the time the refresh spent waiting in the queue, which
        // the figure above includes.
        handler.push_back(Milliseconds(g_markTakenAt.load() - g_refreshTakenAt.load()));
        ServeMessagesFor(2);  // the refresh armed again
    }
    call.Print({"bench-refresh", std::to_string(count), "check-to-refreshed", Figures(checkToDone)});
    call.Print({"bench-refresh", std::to_string(count), "handler", Figures(handler)});
}

}  // namespace

void RegisterRefreshBenchVerbs(ScriptInterpreter& in) {
    in.RegisterVerb("bench-refresh", BenchRefresh,
                    "bench-refresh N CALL MODE PREFIX BAND\n"
                    "                          N call checks, each waited for until its refresh ran (a benchmark)\n"
                    "                          -> bench-refresh N check-to-refreshed FIGURES, bench-refresh N\n"
                    "                          handler FIGURES (min, median, p90, max in ms)");
}
