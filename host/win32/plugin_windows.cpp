/*
 * Recognises the plug-in's live windows by their controls and counts what their UI thread takes
 * from its queue. A search walks the top-level windows, drops those of other processes or hidden
 * ones, and files the rest by the kind KindOf gives. The hook procedure gets no context pointer,
 * so it shares its counts with UiQueueHook through atomics at namespace scope.
 */
#include "host/win32/plugin_windows.h"

#include <atomic>

// The order must match the numbers KindOf returns, which also index byKind.
const char* const kPluginWindowNames[kPluginWindowKinds] = {"setup", "dxcc", "okol", "om"};

namespace {

bool ItemTextIs(HWND dialog, int id, const wchar_t* text) {
    HWND item = GetDlgItem(dialog, id);
    return item && WindowTextW(item) == text;
}

int KindOf(HWND window) {
    char className[16] = {};
    // #32770 is the system's class for dialog boxes.
    if (!GetClassNameA(window, className, sizeof className) || std::string(className) != "#32770") return -1;
    // Box 1018 of the setup window is "DXCC"; in the OK/OL window that box
    // is a district.
    if (ItemTextIs(window, 1018, L"DXCC") && GetDlgItem(window, 1039)) return 0;
    if (HWND table = GetDlgItem(window, 1016)) {
        // The button type is a number within the masked bits, not a flag, so it is compared whole.
        if ((GetWindowLongW(table, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW) return 1;
    }
    if (ItemTextIs(window, 1100, L"HOL")) return 2;
    if (ItemTextIs(window, 1129, L"PRE")) return 3;
    return -1;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM context) {
    auto* found = reinterpret_cast<PluginWindows*>(context);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != GetCurrentProcessId() || !IsWindowVisible(window)) return TRUE;
    const int kind = KindOf(window);
    // The first window found of a kind wins; later ones are ignored.
    if (kind >= 0 && !found->byKind[kind]) found->byKind[kind] = window;
    return TRUE;
}

constexpr WPARAM kMarkerWParam = 0x5354;
constexpr LPARAM kMarkerLParam = 0x41544D4B;
std::atomic<unsigned> g_refreshesTaken{0};
std::atomic<unsigned> g_markersTaken{0};

// Runs on the watched thread, for each message it takes.
LRESULT CALLBACK WatchQueue(int code, WPARAM removal, LPARAM message) {
    // A message merely peeked at stays queued and would be counted again when removed.
    if (code == HC_ACTION && removal == PM_REMOVE) {
        const MSG* msg = reinterpret_cast<const MSG*>(message);
        if (msg->message == WM_STATS_REFRESH) g_refreshesTaken.fetch_add(1);
        if (msg->message == WM_NULL && msg->wParam == kMarkerWParam && msg->lParam == kMarkerLParam) {
            g_markersTaken.fetch_add(1);
        }
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

}  // namespace

int PluginWindowKind(HWND window) { return KindOf(window); }

std::wstring WindowTextW(HWND window) {
    // Longer text is cut to 511 characters, as the terminator takes one place.
    std::wstring text(512, L'\0');
    const int copied = GetWindowTextW(window, &text[0], static_cast<int>(text.size()));
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

PluginWindows FindPluginWindows() {
    PluginWindows found;
    EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND WaitForSetupWindow(DWORD milliseconds, void (*pause)(DWORD milliseconds)) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (HWND setup = FindPluginWindows().byKind[0]) return setup;
        // Unsigned subtraction survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
        // Looking comes first, so a wait of 0 still looks once.
        if (GetTickCount() - start >= milliseconds) return nullptr;
        pause(10);
    }
}

UiQueueHook::UiQueueHook(DWORD threadId) {
    // Zeroed before the hook is set, so no counted message is lost.
    g_refreshesTaken = 0;
    g_markersTaken = 0;
    m_hook.Reset(SetWindowsHookExW(WH_GETMESSAGE, &WatchQueue, nullptr, threadId));
}

unsigned UiQueueHook::RefreshesTaken() const { return g_refreshesTaken.load(); }

unsigned UiQueueHook::MarkersTaken() const { return g_markersTaken.load(); }

bool UiQueueHook::PostMarker(HWND window) { return PostMessageW(window, WM_NULL, kMarkerWParam, kMarkerLParam) != 0; }
