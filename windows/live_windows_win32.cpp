/*
 * Passes the host thread's requests on to the UI thread; refreshes are only posted, so the caller
 * doesn't wait for them.
 */
#include "windows/live_windows_win32.h"

#include "windows/live_windows_module.h"
#include "windows/ui_thread_win32.h"

bool Win32LiveWindows::SetupWindowExists() { return LiveModule().setupExists.load(); }

// Without the leading :: the method would call itself.
void Win32LiveWindows::StartUiThread() { ::StartUiThread(); }

void Win32LiveWindows::CloseLiveWindows() { ::CloseLiveWindows(); }

void Win32LiveWindows::PostRefresh() {
    // A post to a window that has just closed fails without effect.
    if (HWND setup = LiveModule().setupHandle.load()) {
        PostMessageA(setup, WM_STATS_REFRESH, kRefreshMayTellHost, 0);
    }
}

// Merged with a waiting PostRefresh, it may still send "<SP1>": one permitting message is enough.
void Win32LiveWindows::PostQuietRefresh() {
    if (HWND setup = LiveModule().setupHandle.load()) {
        PostMessageA(setup, WM_STATS_REFRESH, kRefreshTellsHostNothing, 0);
    }
}
