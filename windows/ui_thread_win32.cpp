#include "windows/ui_thread_win32.h"

#include <windows.h>
#include <objbase.h>

#include "plugin/module_session.h"
#include "plugin/win32/runtime_threads_win32.h"
#include "windows/data_windows.h"
#include "windows/district_window.h"
#include "windows/dxcc_window.h"
#include "windows/live_windows_module.h"
#include "windows/setup_window.h"

// How the UI thread ends. The host may unload the module at any time, also
// while the UI thread runs, and once the module is unmapped no thread may
// execute a single instruction of it: a thread that returned from its
// start function, or set an event and then went on to exit, would still
// run the module's code for a moment, and that moment may come after the
// unmapping.
//
// So a UI thread whose setup window ended while the host keeps the module
// exits through FreeLibraryAndExitThread with a reference of its own, which
// never returns into the module. At the host's last FreeLibrary it cannot
// take a reference any more; it then parks instead (ParkThenExit): it
// signals `parked` and waits on `leave` in one call (SignalObjectAndWait),
// entered with ExitThread as its return address, so however the wait ends
// the thread goes on into ExitThread, in the system, never back into the
// module. The host's thread, which waits for `parked`, then signals `leave`.
// The thread holds no lock and nothing of ours by then: it has closed its
// windows and let go of the host's object before.
//
// The unload runs in DllMain, under the loader lock (EndUiThreadForUnload).
// The UI thread must not need that lock to get as far as its wait, which is
// why it does not leave its COM apartment then (CoUninitialize frees COM's
// libraries); the apartment goes with the thread. Its ExitThread does need
// the lock: it waits for it inside the system and finishes once the module
// is gone, which is then no longer among the modules a leaving thread
// calls. Only a thread that has not parked within the time limit (stuck in
// a call the host never answers) is ended with TerminateThread, inside the
// system's wait for that answer.
namespace {
// How long the host thread waits for a UI thread to park before it ends it
// anyway: a UI thread stuck in a call to a hung host must not hang the host.
constexpr DWORD kUiThreadEndTimeoutMs = 5000;
// The same at unload, short enough that the windows are gone within a
// second: ended, the thread's windows go with it.
constexpr DWORD kUnloadTimeoutMs = 800;

void Report(const char* problem) { ModuleSession().GetPlatform().diagnostics.Report(problem); }

// Keyboard navigation, Enter and Escape for whichever of the thread's
// dialogs the message is for.
bool RouteToDialog(MSG& msg, const UiThreadState& ui) {
    if (!msg.hwnd) return false;
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    if (!root) return false;
    const bool ours = (ui.setupWindow && root == ui.setupWindow->Hwnd()) ||
                      (ui.dxccWindow && root == ui.dxccWindow->Hwnd()) ||
                      (ui.okOlWindow && root == ui.okOlWindow->Hwnd()) || (ui.omWindow && root == ui.omWindow->Hwnd());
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
        m_module.ui.host.Release(!m_module.unloading.load());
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
        ShowWindow(hwnd, SW_SHOWNOACTIVATE);  // the keyboard stays with the host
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

// Signals `parked`, waits on `leave` and then exits the thread, without ever
// returning here: SignalObjectAndWait is jumped to with ExitThread as its
// return address and ExitThread's own frame (exit code 0) beneath its
// arguments. Both addresses come from the import table, so they are the
// system's own functions, not stubs in this module.
[[noreturn]] void ParkThenExit(HANDLE parked, HANDLE leave) {
    void* const signalAndWait = reinterpret_cast<void*>(&SignalObjectAndWait);
    void* const exitThread = reinterpret_cast<void*>(&ExitThread);
    asm volatile(
        "pushl $0\n\t"   // ExitThread's exit code
        "pushl $0\n\t"   // ExitThread's return address, never taken
        "pushl $0\n\t"   // bAlertable: FALSE
        "pushl $-1\n\t"  // dwMilliseconds: INFINITE
        "pushl %1\n\t"   // hObjectToWaitOn: leave
        "pushl %0\n\t"   // hObjectToSignal: parked
        "pushl %2\n\t"   // where SignalObjectAndWait returns to: ExitThread
        "jmp *%3"
        :
        : "r"(parked), "r"(leave), "r"(exitThread), "r"(signalAndWait)
        : "memory");
    __builtin_unreachable();
}

DWORD WINAPI UiThreadMain(void*) {
    try {
        RunUiThread();
    } catch (...) {
        // Cleaned up on the way out of RunUiThread already; clearing
        // setupExists here too could wrongly clear a newer thread's.
    }
    // While the host keeps the module, the thread exits through the system:
    // FreeLibraryAndExitThread drops the reference taken here and ends the
    // thread without coming back. Should the host's last FreeLibrary come
    // meanwhile, it finds this reference and leaves the unloading to it.
    LiveWindowsModule& module = LiveModule();
    HMODULE self = nullptr;
    if (!module.unloading.load() &&
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&UiThreadMain), &self)) {
        FreeLibraryAndExitThread(self, 0);
    }
    // The system's thread-detach call will not reach the module any more.
    ReleaseRuntimeThreadData();
    ParkThenExit(module.parked.Get(), module.leave.Get());
}

// Ends the UI thread and forgets it: one that exited is only forgotten; a
// parked one is let go into its ExitThread, and waited for unless the
// caller holds the loader lock that the leaving thread needs; a stuck one is
// terminated.
void EndParkedThread(LiveWindowsModule& module, bool underLoaderLock) {
    HANDLE thread = module.uiThread.Get();
    if (WaitForSingleObject(thread, 0) != WAIT_OBJECT_0) {
        if (WaitForSingleObject(module.parked.Get(), 0) == WAIT_OBJECT_0) {
            SetEvent(module.leave.Get());
            if (!underLoaderLock) WaitForSingleObject(thread, 1000);
        } else {
            TerminateThread(thread, 0);
            // Termination is asynchronous; the handle is signalled once done.
            WaitForSingleObject(thread, 1000);
        }
    }
    module.uiThread.Reset();
    module.parked.Reset();
    module.leave.Reset();
}

// Waits until either handle is signalled while serving this thread's
// messages: the host's automation object may live on this thread, and the
// UI thread may be inside a call to it.
bool WaitServingMessages(HANDLE first, HANDLE second, DWORD timeoutMs) {
    const HANDLE handles[2] = {first, second};
    auto signalled = [&](DWORD ms) { return WaitForMultipleObjects(2, handles, FALSE, ms) < WAIT_OBJECT_0 + 2; };
    const DWORD start = GetTickCount();
    for (;;) {
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs) return signalled(0);
        const DWORD r = MsgWaitForMultipleObjects(2, handles, FALSE, timeoutMs - elapsed, QS_ALLINPUT);
        if (r < WAIT_OBJECT_0 + 2) return true;
        if (r != WAIT_OBJECT_0 + 2) return signalled(0);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // Not ours to take: put it back for the host's own loop.
                PostQuitMessage(static_cast<int>(msg.wParam));
                return signalled(timeoutMs - elapsed);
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
        if (WaitServingMessages(module.parked.Get(), module.uiThread.Get(), 20)) break;
        if (GetTickCount() - start > kUiThreadEndTimeoutMs) {
            Report("the UI thread did not end in time and was ended");
            break;
        }
    }
    EndParkedThread(module, false);
}
}  // namespace

void StartUiThread() {
    StopUiThread();
    LiveWindowsModule& module = LiveModule();
    module.parked.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    module.leave.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    HANDLE thread =
        module.parked && module.leave ? CreateThread(nullptr, 0, &UiThreadMain, nullptr, 0, nullptr) : nullptr;
    if (!thread) {
        module.parked.Reset();
        module.leave.Reset();
        Report("the UI thread could not be started");
        return;
    }
    module.uiThread.Reset(thread);
}

void CloseLiveWindows() {
    if (!LiveModule().setupExists.load()) return;
    StopUiThread();
}

void EndUiThreadForUnload() {
    LiveWindowsModule& module = LiveModule();
    module.unloading.store(true);
    if (!module.uiThread) return;
    // The UI thread's own FreeLibraryAndExitThread dropped the last
    // reference: it has closed everything and is leaving.
    if (GetThreadId(module.uiThread.Get()) == GetCurrentThreadId()) return;
    // Posted, not sent: the UI thread may be inside a call to the host's
    // automation object, and a sent message would reach it in the middle of
    // that call. It takes the close when the call has returned.
    HWND closed = nullptr;
    const DWORD start = GetTickCount();
    for (;;) {
        HWND setup = module.setupHandle.load();
        if (setup && setup != closed && PostMessageW(setup, WM_CLOSE, 0, 0)) closed = setup;
        // The host's automation object may live on this very thread, which
        // is busy unloading, and the UI thread may be waiting for it to
        // answer (or to take the release of its link on the way out). COM's
        // wait serves exactly those calls and no other message of the host,
        // so the UI thread gets its answer and comes out. Off an apartment
        // it is a plain wait.
        DWORD index = 0;
        HANDLE ends[2] = {module.parked.Get(), module.uiThread.Get()};
        const HRESULT waited = CoWaitForMultipleHandles(0, 20, 2, ends, &index);
        if (waited == CO_E_NOTINITIALIZED) WaitForMultipleObjects(2, ends, FALSE, 20);
        if (WaitForMultipleObjects(2, ends, FALSE, 0) < WAIT_OBJECT_0 + 2) break;
        // A call the host cannot answer now (its object hangs on another
        // thread): the thread is ended inside the system's wait for the
        // answer, and an answer that comes later finds no one to return to.
        if (GetTickCount() - start > kUnloadTimeoutMs) break;
    }
    EndParkedThread(module, true);
}
