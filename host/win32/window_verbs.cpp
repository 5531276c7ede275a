// The live-window verbs of stats-host.exe: the host's automation object
// (frequency, call field, commands received) here; the verbs that look at
// the plug-in's windows, act on them and measure what they draw in files of
// their own. All are registered here, in the order of the --help text.
#include "host/win32/window_verbs.h"

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/script_fields.h"
#include "host/win32/automation_server.h"
#include "host/win32/window_acting_verbs.h"
#include "host/win32/window_looking_verbs.h"
#include "host/win32/window_measuring_verbs.h"
#include "host/win32/window_verb_support.h"

namespace {

// Set by RegisterWindowVerbs once the object is served, and null when its start failed. The verbs
// are plain functions that receive only a VerbCall, so they reach the object through this pointer.
AutomationServer* g_server = nullptr;

// The host verbs go through here, so an object that did not start becomes a ScriptError instead of
// a null dereference.
AutomationServer& Server() {
    if (!g_server) throw ScriptError("the host's automation object is not served");
    return *g_server;
}

void HostFreq(VerbCall& call) {
    call.ExpectArgs(1);
    const std::string& text = call.Word(0);
    char* end = nullptr;
    const double hz = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so anything left over rejects the word:
    // "14025kHz" stops at the k. An empty text leaves nothing over and needs its own test.
    // Exponents pass, so "14.025e6" is 14025000 Hz.
    if (text.empty() || *end) throw ScriptError("host-freq takes a number of Hz, not '" + text + "'");
    Server().State().SetFrequencyHz(hz);
    // The word is printed as the script wrote it, not as the parsed number, so "14.025e6" comes
    // back in that form.
    call.Print({"host-freq", EscapeField(text)});
}

void HostCallField(VerbCall& call) {
    call.ExpectArgs(0, 1);
    // Without an argument the field is emptied, and the printed line then carries an empty field.
    const std::string text = call.ArgCount() ? call.Word(0) : std::string();
    Server().State().SetEntryText(WideFromAnsi(text));
    call.Print({"host-call", EscapeField(text)});
}

void HostCommands(VerbCall& call) {
    call.ExpectArgs(0);
    // The verb's name is the first field and each command adds one more, so with no command
    // received the name stands alone. Commands are wide texts and go through code page 1251 before
    // they are escaped.
    std::vector<std::string> fields{"host-commands"};
    for (const std::wstring& command : Server().State().Commands())
        fields.push_back(EscapeField(PrintedFromWide(command)));
    call.Print(fields);
}

void HostQuit(VerbCall& call) {
    call.ExpectArgs(0);
    // g_server stays set, so later host verbs still reach the State object and do not report it as
    // unserved.
    Server().Withdraw();
    call.Print({"host-quit"});
}

void HostFail(VerbCall& call) {
    call.ExpectArgs(1);
    const std::string& state = call.Word(0);
    // Just these two spellings pass, and the check comes before the state is touched, so a wrong
    // word leaves the earlier setting in force.
    if (state != "on" && state != "off") throw ScriptError("host-fail takes on or off, not '" + state + "'");
    Server().State().SetFailing(state == "on");
    call.Print({"host-fail", state});
}

// host-hold on|wait|off: calls to the host's object wait in it from now on,
// until off; wait returns once a call is waiting there (in flight).
void HostHold(VerbCall& call) {
    call.ExpectArgs(1);
    const std::string& state = call.Word(0);
    if (state == "wait") {
        // Waiting leaves the hold switch as it was. The usual order is on, something that calls
        // the object, wait, then off. The line below is printed only once a call is held, so a
        // script that reads it can count on the call being in flight.
        if (!Server().State().WaitForHeldCall(5000)) throw ScriptError("host-hold: no call came within 5 s");
    } else if (state == "on" || state == "off") {
        Server().State().SetHolding(state == "on");
    } else {
        throw ScriptError("host-hold takes on, wait or off, not '" + state + "'");
    }
    call.Print({"host-hold", state});
}

}  // namespace

// Starts the automation object first and registers the verbs whether or not that worked. `host`
// serves here only to report a failed start, as the handlers are given nothing but their VerbCall.
void RegisterWindowVerbs(ScriptInterpreter& in, HostContext& host) {
    // Served for the whole run, from before the first line: the plug-in
    // links to it when its setup window opens.
    static AutomationServer server;
    std::string error;
    // A failed start is reported but does not stop the run: g_server stays null, the host verbs
    // then throw from Server(), and the verbs that do not use the object are unaffected.
    if (server.Start(error)) {
        g_server = &server;
    } else {
        host.errors.Write("stats-host: " + error + "\n");
    }
    // Each registration ties the word used in scripts to its handler and its help text. The help
    // strings carry their own line breaks and indents, so a new entry has to keep the columns by
    // hand.
    in.RegisterVerb("host-freq", HostFreq,
                    "host-freq HZ            the frequency of the host's Quor2.Application object (served\n"
                    "                          from the start; automation id 2) -> host-freq HZ");
    in.RegisterVerb("host-call", HostCallField,
                    "host-call [TEXT]        the host's call-sign field (automation id 8) -> host-call TEXT");
    in.RegisterVerb("host-commands", HostCommands,
                    "host-commands           -> host-commands COMMAND... (every command received, id 16)");
    in.RegisterVerb("host-quit", HostQuit,
                    "host-quit               the automation object leaves; links to it fail -> host-quit");
    in.RegisterVerb("host-fail", HostFail,
                    "host-fail on|off        while on, every automation call fails -> host-fail on|off");
    in.RegisterVerb("host-hold", HostHold,
                    "host-hold on|wait|off   calls to the automation object wait in it until off; wait: until\n"
                    "                          one is waiting (in flight) -> host-hold on|wait|off");
    in.RegisterVerb("check-burst", live_window_verbs::CheckBurst,
                    "check-burst N CALL MODE PREFIX BAND BAND2\n"
                    "                          CheckCall0 N times in a row -> check-burst N LAST-CODE");
    in.RegisterVerb("rescore", live_window_verbs::Rescore,
                    "rescore                 GetResult0, page not printed (fills the per-band lists) -> rescore");
    in.RegisterVerb("refresh", live_window_verbs::Refresh,
                    "refresh                 waits until the UI thread has handled every posted refresh -> refresh");
    // The handler's name need not match the script's word, here or for boxes, pixel and text.
    // Scripts depend on the string alone, so a handler can be renamed freely but the word cannot.
    in.RegisterVerb("windows", live_window_verbs::ListWindows,
                    "windows                 one line per open plug-in window -> NAME TITLE X,Y CHECKED-CAPTIONS\n"
                    "                          (NAME setup, dxcc, okol or om; texts printed in code page 1251)");
    in.RegisterVerb("topmost", live_window_verbs::Topmost, "topmost WINDOW          -> topmost WINDOW yes|no");
    in.RegisterVerb(
        "boxes", live_window_verbs::Boxes,
        "boxes                   message boxes open on the plug-in's threads -> boxes N, then box CAPTION TEXT");
    in.RegisterVerb("move", live_window_verbs::Move,
                    "move WINDOW X Y         moves the window on the screen -> move WINDOW X Y");
    in.RegisterVerb("hover", live_window_verbs::Hover,
                    "hover WINDOW            the mouse over the window (WM_SETCURSOR) -> hover WINDOW");
    in.RegisterVerb("close-box", live_window_verbs::CloseBox,
                    "close-box WINDOW        a real click on the title bar's close box -> close-box WINDOW");
    in.RegisterVerb("click", live_window_verbs::Click,
                    "click WINDOW ID         clicks a control, then waits as refresh -> click WINDOW ID");
    in.RegisterVerb("key", live_window_verbs::Key,
                    "key WINDOW escape|enter presses the key in the window, then waits -> key WINDOW KEY");
    // X and Y count from the window's client area even when a control lies there, as the handler
    // converts the point itself. The colour comes back as one field with commas inside.
    in.RegisterVerb("pixel", live_window_verbs::Pixel,
                    "pixel WINDOW X Y        colour at a client point -> pixel R,G,B");
    // TEXT is one word of the call, since the handler expects exactly four, and it is printed back
    // escaped after the answer.
    in.RegisterVerb("text", live_window_verbs::TextAt,
                    "text WINDOW X Y TEXT    is TEXT drawn there in the system font? -> text yes|no TEXT");
    in.RegisterVerb("resize", live_window_verbs::Resize,
                    "resize WINDOW W H       sets the client size, then waits -> resize WINDOW W H");
    // The file comes first because the window is optional. With a window named, its whole frame is
    // taken, title bar included, as it appears on the screen.
    in.RegisterVerb("screenshot", live_window_verbs::Screenshot,
                    "screenshot FILE [WINDOW]\n"
                    "                          the whole screen, or one window, as PNG -> screenshot FILE");
    in.RegisterVerb("unload", live_window_verbs::Unload,
                    "unload                  FreeLibrary(Stats.dll), windows or not -> unload");
    in.RegisterVerb("load", live_window_verbs::Load, "load                    loads Stats.dll again -> load");
}
