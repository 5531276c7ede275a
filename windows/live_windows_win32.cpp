#include "windows/live_windows_win32.h"

// The UI thread and its windows are not built yet: until they are, no setup
// window ever exists and nothing is posted.
bool Win32LiveWindows::SetupWindowExists() { return false; }
void Win32LiveWindows::StartUiThread() {}
void Win32LiveWindows::CloseLiveWindows() {}
void Win32LiveWindows::PostRefresh() {}
