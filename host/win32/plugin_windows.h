// The plug-in's live windows as the test host sees them from outside: found
// by a control only each kind has, among this process's windows, and a hook
// that sees what their UI thread takes from its queue.
#pragma once

#include <windows.h>

#include <string>

#include "windows/live_messages.h"
#include "windows/unique_handle.h"

constexpr int kPluginWindowKinds = 4;
// The names scripts use, by kind: "setup" (index 0), "dxcc", "okol", "om".
extern const char* const kPluginWindowNames[kPluginWindowKinds];

struct PluginWindows {
    HWND byKind[kPluginWindowKinds] = {};
};

// The first visible window of each kind; parallel tests share one desktop,
// so only this process's windows count.
PluginWindows FindPluginWindows();

// The kind of a window of this process (0 to 3, as kPluginWindowNames), or
// -1 for a window that is none of the four.
int PluginWindowKind(HWND window);

// The setup window, which may be about to open: looked for until
// `milliseconds` have passed, with `pause` between looks (a caller that
// serves its own messages meanwhile pumps them there). Null when none opened.
HWND WaitForSetupWindow(DWORD milliseconds, void (*pause)(DWORD milliseconds));

// The text as the window hands it to a Unicode reader (GetWindowTextW, as a
// screen reader asks): an ANSI window would hand it through the system's
// code page.
std::wstring WindowTextW(HWND window);

// Counts what one UI thread takes from its queue: refreshes, and the marker
// that PostMarker puts behind everything already waiting. The counts are
// the process's own, so one hook at a time; they start from 0 at each hook.
class UiQueueHook {
public:
    explicit UiQueueHook(DWORD threadId);
    explicit operator bool() const { return static_cast<bool>(m_hook); }

    unsigned RefreshesTaken() const;
    unsigned MarkersTaken() const;
    static bool PostMarker(HWND window);

private:
    UniqueHhook m_hook;
};
