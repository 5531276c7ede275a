#include "host/win32/verb_windows.h"

#include "host/win32/plugin_windows.h"
#include "host/win32/window_verb_support.h"

void ServeMessagesFor(DWORD milliseconds) {
    ServeMessages(milliseconds, MessageChars::Wide);
}

HWND RequirePluginWindow(const std::string& name) {
    return AwaitPluginWindow(name, &ServeMessagesFor);
}

std::string PrintedWindowText(HWND window) {
    return PrintedFromWide(WindowTextW(window));
}
