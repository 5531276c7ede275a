#include "host/win32/await_verbs.h"

#include <windows.h>

#include <string>

#include "host/win32/plugin_windows.h"
#include "host/win32/window_verb_support.h"

namespace {

// await WINDOW MS TITLE [CHECKED]: the script does nothing meanwhile (this
// thread only serves the host's automation object), the window is watched
// until its title (code page 1251) and, when given, its checked captions
// are these, for at most MS milliseconds. How long it took goes to the
// error output: a measurement, not part of the result.
void Await(VerbCall& call) {
    call.ExpectArgs(3, 4);
    HWND window = RequirePluginWindow(call.Word(0));
    const int32_t limit = call.Int(1);
    if (limit < 0) throw ScriptError("await takes a time from 0 ms up");
    const std::string& title = call.Word(2);
    const bool withChecked = call.ArgCount() == 4;
    const DWORD start = GetTickCount();
    bool shown = false;
    for (;;) {
        shown = PrintedWindowText(window) == title && (!withChecked || CheckedCaptions(window) == call.Word(3));
        if (shown || GetTickCount() - start > static_cast<DWORD>(limit)) break;
        ServeMessagesFor(5);
    }
    call.Host().errors.Write("await " + call.Word(0) + ": " + std::to_string(GetTickCount() - start) + " ms\n");
    call.Print({"await", call.Word(0), shown ? "yes" : "no"});
}

}  // namespace

void RegisterAwaitVerbs(ScriptInterpreter& in) {
    in.RegisterVerb("await", Await,
                    "await WINDOW MS TITLE [CHECKED]\n"
                    "                          waits, nothing typed, up to MS ms for the window's title (code\n"
                    "                          page 1251) and checked captions -> await WINDOW yes|no (the time\n"
                    "                          taken on the error output)");
}
