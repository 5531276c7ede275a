#include "windows/ui_thread_win32.h"

#include <windows.h>

#include "plugin/module_session.h"
#include "windows/data_windows.h"
#include "windows/district_window.h"
#include "windows/dxcc_window.h"
#include "windows/live_windows_module.h"
#include "windows/setup_window.h"

namespace {
// How long the host thread waits for a UI thread to end before it gives up
// on it: a UI thread stuck in a call to a hung host must not hang the host.
constexpr DWORD kUiThreadEndTimeoutMs = 5000;

void Report(const char* problem) { ModuleSession().GetPlatform().diagnostics.Report(problem); }

// Keyboard navigation, Enter and Escape for whichever of the thread's
// dialogs the message is for.
bool RouteToDialog(MSG& msg, const UiThreadState& ui) {
    if (!msg.hwnd) return false;
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    if (!root) return false;
    const bool ours = (ui.setupWindow && root == ui.setupWindow->Hwnd()) ||
                      (ui.dxccWindow && root == ui.dxccWindow->Hwnd()) ||
                      (ui.okOlWindow && root == ui.okOlWindow->Hwnd()) ||
                      (ui.omWindow && root == ui.omWindow->Hwnd());
    return ours && IsDialogMessageW(root, &msg);
}

// What the UI thread set up is undone on every way out of it, also when
// something in its windows throws.
class UiThreadCleanup {
public:
    explicit UiThreadCleanup(LiveWindowsModule& module) : m_module(module) {}
    ~UiThreadCleanup() {
        // Closed already when the setup window ended by itself.
        CloseDataWindows();
        m_module.ui.setupWindow = nullptr;
        m_module.setupHandle.store(nullptr);
        m_module.ui.host.Release();
        m_module.ui.hostErrorShown = false;
        // Last: a new thread may start once this is clear.
        m_module.setupExists.store(false);
    }
    UiThreadCleanup(const UiThreadCleanup&) = delete;
    UiThreadCleanup& operator=(const UiThreadCleanup&) = delete;

private:
    LiveWindowsModule& m_module;
};

DWORD RunUiThread() {
    LiveWindowsModule& module = LiveModule();
    // A setup window of an older thread still runs: this one ends at once.
    if (module.setupExists.exchange(true)) return 1;
    UiThreadState& ui = module.ui;
    UiThreadCleanup cleanup(module);
    Setup_CQ_WW setup;
    ui.setupWindow = &setup;
    // The setup window's loop serves the modeless data windows too.
    if (HWND hwnd = setup.CreateModeless(nullptr)) {
        ShowWindow(hwnd, SW_SHOW);
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (RouteToDialog(msg, ui)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    } else {
        Report("the setup window could not be created");
    }
    return 0;
}

DWORD WINAPI UiThreadMain(void* moduleReference) {
    DWORD result = 1;
    try {
        result = RunUiThread();
    } catch (...) {
        // Cleaned up on the way out of RunUiThread already; clearing
        // setupExists here too could wrongly clear a newer thread's.
    }
    // The module may have been unloaded by the host meanwhile: this thread's
    // own reference kept its code mapped, and is dropped only on the way out.
    FreeLibraryAndExitThread(static_cast<HMODULE>(moduleReference), result);
}

// Waits for the thread while serving this thread's messages: the host's
// automation object may live on this thread, and the UI thread may be
// inside a call to it.
bool WaitServingMessages(HANDLE thread, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs) return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
        const DWORD r = MsgWaitForMultipleObjects(1, &thread, FALSE, timeoutMs - elapsed, QS_ALLINPUT);
        if (r == WAIT_OBJECT_0) return true;
        if (r != WAIT_OBJECT_0 + 1) return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // Not ours to take: put it back for the host's own loop.
                PostQuitMessage(static_cast<int>(msg.wParam));
                return WaitForSingleObject(thread, timeoutMs - elapsed) == WAIT_OBJECT_0;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

void StopUiThread() {
    LiveWindowsModule& module = LiveModule();
    if (!module.uiThread) return;
    // The old thread may not have opened its window yet: close it as soon as
    // it has one.
    HWND closed = nullptr;
    const DWORD start = GetTickCount();
    for (;;) {
        HWND setup = module.setupHandle.load();
        if (setup && setup != closed) {
            DWORD_PTR ignored = 0;
            SendMessageTimeoutW(setup, WM_CLOSE, 0, 0, SMTO_NORMAL, kUiThreadEndTimeoutMs, &ignored);
            closed = setup;
        }
        if (WaitServingMessages(module.uiThread.Get(), 20)) break;
        if (GetTickCount() - start > kUiThreadEndTimeoutMs) {
            Report("the UI thread did not end; the live windows are left to it");
            break;
        }
    }
    module.uiThread.Reset();
}
}  // namespace

void StartUiThread() {
    StopUiThread();
    HMODULE self = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&UiThreadMain),
                            &self)) {
        Report("the module could not be pinned for the UI thread");
        return;
    }
    HANDLE thread = CreateThread(nullptr, 0, &UiThreadMain, self, 0, nullptr);
    if (!thread) {
        FreeLibrary(self);
        Report("the UI thread could not be started");
        return;
    }
    LiveModule().uiThread.Reset(thread);
}

void CloseLiveWindows() {
    if (!LiveModule().setupExists.load()) return;
    StopUiThread();
}
