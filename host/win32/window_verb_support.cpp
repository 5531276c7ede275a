/*
 * Finds the plug-in's windows by script name, keeps this thread's messages served during waits,
 * and turns window texts into printable bytes. The message loop is in ServeMessages: PumpFor and
 * ServeMessagesFor fix its character mode, and RequireWindow and RequirePluginWindow each hand one
 * of them to AwaitPluginWindow. WaitForUiThread follows the other thread's queue through a
 * UiQueueHook while pumping its own.
 */
#include "host/win32/window_verb_support.h"

#include "host/script_interpreter.h"
#include "host/win32/plugin_windows.h"
#include "windows/unique_handle.h"

namespace {

// The index of a window's script name in kPluginWindowNames.
int KindIndex(const std::string& name) {
    // The match is exact, case included. The index found is also used in byKind, so the names and
    // that array must keep the same order.
    for (int i = 0; i < kPluginWindowKinds; ++i) {
        if (name == kPluginWindowNames[i]) return i;
    }
    throw ScriptError("unknown window '" + name + "' (setup, dxcc, okol or om)");
}

}  // namespace

std::wstring WideFromAnsi(const std::string& text) {
    if (text.empty()) return std::wstring();
    // The first call measures and the second fills. The length is passed explicitly, so no
    // terminating zero is counted.
    const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &out[0], n);
    return out;
}

std::string PrintedFromWide(const std::wstring& text) {
    if (text.empty()) return std::string();
    const int n =
        WideCharToMultiByte(1251, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(1251, 0, text.data(), static_cast<int>(text.size()), &out[0], n, nullptr, nullptr);
    return out;
}

void ServeMessages(DWORD milliseconds, MessageChars chars) {
    const bool wide = chars == MessageChars::Wide;
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        // The queue is emptied before the clock is read, so even a wait of 0 ms serves what is
        // already there.
        while (wide ? PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) : PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            if (wide) {
                DispatchMessageW(&msg);
            } else {
                DispatchMessageA(&msg);
            }
        }
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // is 32 ms.
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= milliseconds) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
    }
}

HWND AwaitPluginWindow(const std::string& name, void (*serve)(DWORD milliseconds)) {
    // The name is resolved before any waiting, so a misspelt one fails at once and not after 5 s.
    const int kind = KindIndex(name);
    const DWORD start = GetTickCount();
    for (;;) {
        if (HWND window = FindPluginWindows().byKind[kind]) return window;
        if (GetTickCount() - start >= 5000) throw ScriptError("no " + name + " window is open");
        serve(10);
    }
}

HWND RequireWindow(const std::string& name) { return AwaitPluginWindow(name, &PumpFor); }

void PumpFor(DWORD milliseconds) { ServeMessages(milliseconds, MessageChars::Ansi); }

void WaitForUiThread(HWND setup, DWORD setupWaitMs) {
    if (!setup) setup = WaitForSetupWindow(setupWaitMs, &PumpFor);
    if (!setup) return;
    const DWORD threadId = GetWindowThreadProcessId(setup, nullptr);
    // Opened while the window still exists, so that the thread's end can be awaited after the
    // window has gone.
    UniqueHandle thread(OpenThread(SYNCHRONIZE, FALSE, threadId));
    UiQueueHook hook(threadId);
    if (!hook) throw ScriptError("cannot watch the plug-in's UI thread");
    // A marker posted behind everything in the UI thread's queue: when the
    // thread takes it, it has taken every refresh before it.
    for (int round = 0; round < 50; ++round) {
        // Both counts are read before the marker is posted, so any change belongs to this round.
        const unsigned markers = hook.MarkersTaken();
        const unsigned refreshes = hook.RefreshesTaken();
        if (!IsWindow(setup) || !UiQueueHook::PostMarker(setup)) break;
        const DWORD start = GetTickCount();
        while (hook.MarkersTaken() == markers && IsWindow(setup) && GetTickCount() - start < 10000) PumpFor(2);
        if (hook.MarkersTaken() == markers) break;
        // A refresh may post another one behind the marker, so only a round without any ends the
        // wait. If the first round takes three refreshes and the second none, the second returns.
        if (hook.RefreshesTaken() == refreshes) return;
    }
    if (!IsWindow(setup) && thread) {
        const DWORD start = GetTickCount();
        while (WaitForSingleObject(thread.Get(), 0) == WAIT_TIMEOUT && GetTickCount() - start < 10000) PumpFor(5);
    }
}

void ServeMessagesFor(DWORD milliseconds) { ServeMessages(milliseconds, MessageChars::Wide); }

HWND RequirePluginWindow(const std::string& name) { return AwaitPluginWindow(name, &ServeMessagesFor); }

std::string PrintedWindowText(HWND window) { return PrintedFromWide(WindowTextW(window)); }

std::string CheckedCaptions(HWND window) {
    std::string captions;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char className[16] = {};
        GetClassNameA(child, className, sizeof className);
        // The button kinds are numbers, not flags, so the masked value is compared whole. For
        // other classes these bits mean something else, which is why the class name is tested too.
        const LONG type = GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK;
        if (std::string(className) != "Button" || (type != BS_AUTOCHECKBOX && type != BS_CHECKBOX)) continue;
        if (SendMessageW(child, BM_GETCHECK, 0, 0) != BST_CHECKED) continue;
        if (!captions.empty()) captions += ' ';
        captions += PrintedWindowText(child);
    }
    return captions;
}
