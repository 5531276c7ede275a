#include "host/win32/screen_verbs.h"

#include <windows.h>

#include <string>
#include <vector>

#include "host/win32/plugin_windows.h"
#include "host/win32/window_verb_support.h"
#include "windows/unique_handle.h"

namespace {

std::string RectText(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

RECT WorkAreaOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    HMONITOR monitor = window ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)
                              : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    if (!GetMonitorInfoW(monitor, &info)) SystemParametersInfoW(SPI_GETWORKAREA, 0, &info.rcWork, 0);
    return info.rcWork;
}

// screen: the primary screen's size, the DPI the process sees and the work
// area, as the plug-in running in this process is given them.
void Screen(VerbCall& call) {
    call.ExpectArgs(0);
    ScopedReleaseDC dc(nullptr);
    call.Print({"screen",
                std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "x" + std::to_string(GetSystemMetrics(SM_CYSCREEN)),
                "dpi", std::to_string(GetDeviceCaps(dc.Get(), LOGPIXELSX)), "work", RectText(WorkAreaOf(nullptr))});
}

BOOL CALLBACK PrintMonitor(HMONITOR monitor, HDC, RECT*, LPARAM context) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info)) return TRUE;
    reinterpret_cast<VerbCall*>(context)->Print({"monitor", RectText(info.rcMonitor), "work", RectText(info.rcWork),
                                                 (info.dwFlags & MONITORINFOF_PRIMARY) ? "primary" : "other"});
    return TRUE;
}

// monitors: every monitor the system reports to this process, with its work
// area, in the system's order.
void Monitors(VerbCall& call) {
    call.ExpectArgs(0);
    EnumDisplayMonitors(nullptr, nullptr, &PrintMonitor, reinterpret_cast<LPARAM>(&call));
}

// places [boxes]: each open live window's frame on the screen (left, top,
// right, bottom), where its client area begins (the title bar's bottom) and
// the union of its controls; with "boxes", each control too, relative to
// the frame's top-left corner.
void Places(VerbCall& call) {
    call.ExpectArgs(0, 1);
    if (call.ArgCount() == 1 && call.Word(0) != "boxes") throw ScriptError("places takes nothing or boxes");
    const bool eachBox = call.ArgCount() == 1;
    const PluginWindows found = FindPluginWindows();
    for (int i = 0; i < kPluginWindowKinds; ++i) {
        RECT r{};
        if (!found.byKind[i] || !GetWindowRect(found.byKind[i], &r)) continue;
        POINT client{0, 0};
        ClientToScreen(found.byKind[i], &client);
        RECT boxes{};
        std::vector<RECT> each;
        for (HWND child = GetWindow(found.byKind[i], GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT c{};
            if (!IsWindowVisible(child) || !GetWindowRect(child, &c)) continue;
            UnionRect(&boxes, &boxes, &c);
            OffsetRect(&c, -r.left, -r.top);
            each.push_back(c);
        }
        call.Print({"place", kPluginWindowNames[i], RectText(r), "client-top", std::to_string(client.y), "boxes",
                    RectText(boxes)});
        if (eachBox) {
            for (const RECT& c : each) call.Print({"box", kPluginWindowNames[i], RectText(c)});
        }
    }
}

}  // namespace

void RegisterScreenVerbs(ScriptInterpreter& in) {
    in.RegisterVerb("screen", Screen,
                    "screen                  -> screen WIDTHxHEIGHT dpi DPI work LEFT,TOP,RIGHT,BOTTOM (the\n"
                    "                          primary screen and its work area as this process sees them)");
    in.RegisterVerb("monitors", Monitors,
                    "monitors                -> monitor LEFT,TOP,RIGHT,BOTTOM work L,T,R,B primary|other for each\n"
                    "                          monitor the system reports to this process");
    in.RegisterVerb("places", Places,
                    "places [boxes]          -> place WINDOW L,T,R,B client-top Y boxes L,T,R,B for each open\n"
                    "                          live window (its frame, title bar's end, controls' union); with\n"
                    "                          boxes, then box WINDOW L,T,R,B for each control (frame-relative)");
}
