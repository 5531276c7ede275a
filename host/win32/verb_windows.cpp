#include "host/win32/verb_windows.h"

#include "host/script_interpreter.h"
#include "host/win32/plugin_windows.h"

void ServeMessagesFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= milliseconds) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
    }
}

HWND RequirePluginWindow(const std::string& name) {
    int kind = -1;
    for (int i = 0; i < kPluginWindowKinds; ++i) {
        if (name == kPluginWindowNames[i]) kind = i;
    }
    if (kind < 0) throw ScriptError("unknown window '" + name + "' (setup, dxcc, okol or om)");
    const DWORD start = GetTickCount();
    for (;;) {
        if (HWND window = FindPluginWindows().byKind[kind]) return window;
        if (GetTickCount() - start >= 5000) throw ScriptError("no " + name + " window is open");
        ServeMessagesFor(10);
    }
}

std::string PrintedWindowText(HWND window) {
    const std::wstring text = WindowTextW(window);
    if (text.empty()) return std::string();
    const int n = WideCharToMultiByte(1251, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(1251, 0, text.data(), static_cast<int>(text.size()), &out[0], n, nullptr, nullptr);
    return out;
}
