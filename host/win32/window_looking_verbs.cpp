/*
 * Reports on the plug-in's live windows without acting on them. No state is kept here between
 * calls, so each line printed tells only how things stood when its verb ran. The message boxes are
 * gathered through an enumeration callback before anything is printed about them; the other verbs
 * go by window kind or name.
 */
#include "host/win32/window_looking_verbs.h"

#include <windows.h>

#include <string>
#include <vector>

#include "host/script_fields.h"
#include "host/win32/plugin_windows.h"
#include "host/win32/window_verb_support.h"

namespace {

// Message boxes the plug-in shows on its own threads (those of the host's
// thread are answered by the dialog watcher).
BOOL CALLBACK CollectBox(HWND window, LPARAM context) {
    DWORD pid = 0;
    const DWORD thread = GetWindowThreadProcessId(window, &pid);
    char className[16] = {};
    // Control 0xFFFF must exist because Boxes prints its text. A longer class name is cut to 15
    // characters, which still cannot equal the six compared here.
    if (pid == GetCurrentProcessId() && thread != GetCurrentThreadId() && IsWindowVisible(window) &&
        GetClassNameA(window, className, sizeof className) && std::string(className) == "#32770" &&
        GetDlgItem(window, 0xFFFF)) {
        reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    }
    // FALSE would end the enumeration at this window.
    return TRUE;
}

}  // namespace

namespace live_window_verbs {

void ListWindows(VerbCall& call) {
    call.ExpectArgs(0);
    const PluginWindows found = FindPluginWindows();
    for (int i = 0; i < kPluginWindowKinds; ++i) {
        HWND window = found.byKind[i];
        // A kind with no window gets no line, so the verb may print nothing.
        if (!window) continue;
        RECT rect{};
        GetWindowRect(window, &rect);
        call.Print({kPluginWindowNames[i], EscapeField(PrintedFromWide(WindowTextW(window))),
                    std::to_string(rect.left) + "," + std::to_string(rect.top), EscapeField(CheckedCaptions(window))});
    }
}

void Topmost(VerbCall& call) {
    call.ExpectArgs(1);
    HWND window = RequireWindow(call.Word(0));
    const bool topmost = (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    call.Print({"topmost", call.Word(0), topmost ? "yes" : "no"});
}

void Boxes(VerbCall& call) {
    call.ExpectArgs(0);
    std::vector<HWND> boxes;
    EnumWindows(&CollectBox, reinterpret_cast<LPARAM>(&boxes));
    // The count goes first, so a run that finds no box still prints a line, with 0.
    call.Print({"boxes", std::to_string(boxes.size())});
    for (HWND box : boxes) {
        call.Print({"box", EscapeField(PrintedFromWide(WindowTextW(box))),
                    EscapeField(PrintedFromWide(WindowTextW(GetDlgItem(box, 0xFFFF))))});
    }
}

}  // namespace live_window_verbs
