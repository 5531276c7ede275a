#include "host/win32/window_acting_verbs.h"

#include <windows.h>

#include <cstdint>
#include <string>

#include "host/win32/plugin_windows.h"
#include "host/win32/window_verb_support.h"

namespace live_window_verbs {

// check-burst N CALL MODE PREFIX BAND BAND2: CheckCall0 N times in a row, as
// fast as the host thread can, while the UI thread refreshes.
void CheckBurst(VerbCall& call) {
    call.ExpectArgs(6);
    const int32_t count = call.Int(0);
    if (count < 0) throw ScriptError("check-burst takes a count from 0 up");
    const char* u = "";
    int result = 0;
    for (int32_t i = 0; i < count; ++i) {
        char exchange[32] = {}, never[32] = {};
        result = call.Exports().CheckCall0(call.Text(1), 0, 0, call.Text(2), u, u, u, u, u, u, u, u, u, call.Text(3), 0,
                                           0, 0, 0.0, 0.0, u, u, u, u, u, call.Text(4), call.Text(5), exchange, never);
    }
    call.Print({"check-burst", std::to_string(count), std::to_string(result)});
}

// The scoring walk (inside GetResult0) fills the per-band lists the live
// windows show; the page itself is another verb's business.
void Rescore(VerbCall& call) {
    call.ExpectArgs(0);
    int ignored = 0;
    call.Exports().GetResult0(&ignored);
    call.Print({"rescore"});
}

void Refresh(VerbCall& call) {
    call.ExpectArgs(0);
    WaitForUiThread(nullptr, 5000);
    call.Print({"refresh"});
}

void Move(VerbCall& call) {
    call.ExpectArgs(3);
    HWND window = RequireWindow(call.Word(0));
    SetWindowPos(window, nullptr, call.Int(1), call.Int(2), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    call.Print({"move", call.Word(0), call.Word(1), call.Word(2)});
}

// The mouse comes over the window's client area: what the system sends
// then, without moving the real pointer.
void Hover(VerbCall& call) {
    call.ExpectArgs(1);
    HWND window = RequireWindow(call.Word(0));
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    call.Print({"hover", call.Word(0)});
}

// A real mouse click on the title bar's close box, found by asking the
// window what each point of its caption is; the pointer is parked in a
// corner afterwards so that it rests over no window.
void CloseBox(VerbCall& call) {
    call.ExpectArgs(1);
    HWND window = RequireWindow(call.Word(0));
    RECT rect{};
    GetWindowRect(window, &rect);
    POINT box{-1, -1};
    for (int y = rect.top; y < rect.top + 40 && box.x < 0; ++y) {
        for (int x = rect.right - 1; x > rect.right - 80; --x) {
            if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
                box = POINT{x - 3, y + 3};
                break;
            }
        }
    }
    if (box.x < 0) throw ScriptError("the " + call.Word(0) + " window has no close box");
    HWND setup = FindPluginWindows().byKind[0];
    SetCursorPos(box.x, box.y);
    PumpFor(50);
    INPUT clicks[2] = {};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, clicks, sizeof(INPUT));
    PumpFor(200);
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    WaitForUiThread(setup, 0);
    call.Print({"close-box", call.Word(0)});
}

void Click(VerbCall& call) {
    call.ExpectArgs(2);
    HWND window = RequireWindow(call.Word(0));
    HWND control = GetDlgItem(window, call.Int(1));
    if (!control) throw ScriptError("the " + call.Word(0) + " window has no control " + call.Word(1));
    HWND setup = FindPluginWindows().byKind[0];
    SendMessageW(control, BM_CLICK, 0, 0);
    WaitForUiThread(setup, 0);
    call.Print({"click", call.Word(0), call.Word(1)});
}

void Key(VerbCall& call) {
    call.ExpectArgs(2);
    HWND window = RequireWindow(call.Word(0));
    const std::string& key = call.Word(1);
    WPARAM virtualKey = 0;
    if (key == "escape") {
        virtualKey = VK_ESCAPE;
    } else if (key == "enter") {
        virtualKey = VK_RETURN;
    } else {
        throw ScriptError("key takes escape or enter, not '" + key + "'");
    }
    HWND setup = FindPluginWindows().byKind[0];
    // Posted like a real key press, so the dialog manager of the UI
    // thread's loop sees it.
    HWND focus = GetWindow(window, GW_CHILD);
    HWND receiver = focus ? focus : window;
    PostMessageW(receiver, WM_KEYDOWN, virtualKey, 1);
    PostMessageW(receiver, WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001u));
    WaitForUiThread(setup, 0);
    call.Print({"key", call.Word(0), key});
}

void Resize(VerbCall& call) {
    call.ExpectArgs(3);
    HWND window = RequireWindow(call.Word(0));
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    const int width = call.Int(1) + (outer.right - outer.left) - client.right;
    const int height = call.Int(2) + (outer.bottom - outer.top) - client.bottom;
    HWND setup = FindPluginWindows().byKind[0];
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    WaitForUiThread(setup, 0);
    call.Print({"resize", call.Word(0), call.Word(1), call.Word(2)});
}

void Unload(VerbCall& call) {
    call.ExpectArgs(0);
    if (!call.Host().loader) throw ScriptError("this host cannot unload the plug-in");
    call.Host().loader->Unload(call.Host().exports);
    call.Print({"unload"});
}

void Load(VerbCall& call) {
    call.ExpectArgs(0);
    if (!call.Host().loader) throw ScriptError("this host cannot load the plug-in");
    std::string error;
    if (!call.Host().loader->Load(call.Host().exports, error)) throw ScriptError(error);
    call.Print({"load"});
}

}  // namespace live_window_verbs
