#include "host/win32/focus_verbs.h"

#include <windows.h>

#include <string>

#include "host/win32/plugin_windows.h"
#include "host/win32/window_verb_support.h"

namespace {

const wchar_t kEntryClass[] = L"StatsHostEntry";
HWND g_entryWindow = nullptr;
HWND g_entryField = nullptr;

LRESULT CALLBACK EntryWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETFOCUS && g_entryField) {
        SetFocus(g_entryField);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// host-entry: the host's main window with its call field, in front, the
// field holding the keyboard focus.
void HostEntry(VerbCall& call) {
    call.ExpectArgs(0);
    if (!g_entryWindow) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = EntryWindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kEntryClass;
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        RegisterClassW(&windowClass);
        // Where no live window opens by default and no other case's window lies.
        g_entryWindow = CreateWindowExW(0, kEntryClass, L"Host", WS_OVERLAPPEDWINDOW, 600, 420, 300, 90, nullptr,
                                        nullptr, windowClass.hInstance, nullptr);
        g_entryField = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10,
                                       200, 22, g_entryWindow, nullptr, windowClass.hInstance, nullptr);
        if (!g_entryWindow || !g_entryField) throw ScriptError("cannot make the host's entry window");
    }
    ShowWindow(g_entryWindow, SW_SHOW);
    SetForegroundWindow(g_entryWindow);
    SetFocus(g_entryField);
    ServeMessagesFor(50);
    call.Print({"host-entry"});
}

// The name of the window in front, as the scripts call it.
std::string NameOf(HWND window) {
    if (!window) return "none";
    if (window == g_entryWindow) return "host-entry";
    const PluginWindows found = FindPluginWindows();
    for (int i = 0; i < kPluginWindowKinds; ++i) {
        if (found.byKind[i] == window) return kPluginWindowNames[i];
    }
    return "other";
}

// focus: which window is in front, and whether the keyboard goes to the
// host's entry field.
void Focus(VerbCall& call) {
    call.ExpectArgs(0);
    ServeMessagesFor(50);
    HWND front = GetForegroundWindow();
    std::string where = NameOf(front);
    if (front && front == g_entryWindow) {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        const bool inField =
            GetGUIThreadInfo(GetWindowThreadProcessId(front, nullptr), &info) && info.hwndFocus == g_entryField;
        where += inField ? " field" : " not-field";
    }
    call.Print({"focus", where});
}

// alt-f4 WINDOW: Alt+F4 pressed while the window is the active one: the
// key reaches it as the system hands it over.
void AltF4(VerbCall& call) {
    call.ExpectArgs(1);
    HWND window = RequirePluginWindow(call.Word(0));
    const LPARAM altDown = static_cast<LPARAM>(1 | (0x3E << 16) | (1u << 29));
    PostMessageW(window, WM_SYSKEYDOWN, VK_F4, altDown);
    PostMessageW(window, WM_SYSKEYUP, VK_F4, altDown | static_cast<LPARAM>(0xC0000000u));
    ServeMessagesFor(300);
    call.Print({"alt-f4", call.Word(0)});
}

}  // namespace

void RegisterFocusVerbs(ScriptInterpreter& in) {
    in.RegisterVerb("host-entry", HostEntry,
                    "host-entry              the host's window with its call field in front, the field focused\n"
                    "                          -> host-entry");
    in.RegisterVerb("focus", Focus,
                    "focus                   -> focus host-entry field|not-field, setup, dxcc, okol, om, other\n"
                    "                          or none: the window in front (and for the host's window, whether\n"
                    "                          its call field has the keyboard)");
    in.RegisterVerb("alt-f4", AltF4, "alt-f4 WINDOW           Alt+F4 pressed in the window -> alt-f4 WINDOW");
}
