#include "host/win32/first_frame_verbs.h"

#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

#include "host/script_fields.h"
#include "host/win32/plugin_windows.h"
#include "host/win32/window_verb_support.h"
#include "windows/unique_handle.h"

namespace {

struct Frame {
    std::string window;
    std::string title;
    std::string checked;
};

std::mutex g_framesLock;
std::vector<Frame> g_frames;

// Runs on the thread that shows a window, as the window has become visible
// and before that thread goes on to anything else (the system has the
// window paint afterwards), so the title and boxes read here are those of
// its first frame. (Wine sends no EVENT_OBJECT_SHOW to a WinEvent hook;
// every ShowWindow ends in this message.)
LRESULT CALLBACK AfterMessage(int code, WPARAM sentByThisThread, LPARAM message) {
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(message);
    if (code == HC_ACTION && sent->message == WM_WINDOWPOSCHANGED) {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(sent->lParam);
        const int kind = (pos->flags & SWP_SHOWWINDOW) ? PluginWindowKind(sent->hwnd) : -1;
        if (kind >= 0) {
            Frame frame{kPluginWindowNames[kind], PrintedWindowText(sent->hwnd), CheckedCaptions(sent->hwnd)};
            std::lock_guard<std::mutex> guard(g_framesLock);
            g_frames.push_back(frame);
        }
    }
    return CallNextHookEx(nullptr, code, sentByThisThread, message);
}

// first-frames on: from now on every live window shown is read as it shows.
// first-frames: prints what each showed, in the order shown, and forgets it.
void FirstFrames(VerbCall& call) {
    static UniqueHhook watch;
    if (call.ArgCount() == 1 && call.Word(0) == "on") {
        // Every thread's, as the plug-in's UI thread may not have started
        // yet; the plug-in's windows are this process's.
        if (!watch) watch.Reset(SetWindowsHookExW(WH_CALLWNDPROCRET, &AfterMessage, GetModuleHandleW(nullptr), 0));
        if (!watch) throw ScriptError("cannot watch windows being shown");
        std::lock_guard<std::mutex> guard(g_framesLock);
        g_frames.clear();
        call.Print({"first-frames", "on"});
        return;
    }
    call.ExpectArgs(0);
    std::vector<Frame> frames;
    {
        std::lock_guard<std::mutex> guard(g_framesLock);
        frames.swap(g_frames);
    }
    call.Print({"first-frames", std::to_string(frames.size())});
    for (const Frame& f : frames) call.Print({"first-frame", f.window, EscapeField(f.title), EscapeField(f.checked)});
}

}  // namespace

void RegisterFirstFrameVerbs(ScriptInterpreter& in) {
    in.RegisterVerb("first-frames", FirstFrames,
                    "first-frames [on]       on: every live window shown from now is read as it shows; without:\n"
                    "                          -> first-frames N, then first-frame WINDOW TITLE CHECKED-CAPTIONS\n"
                    "                          for each, in the order shown");
}
