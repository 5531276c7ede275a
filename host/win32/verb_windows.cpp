/*
 * Reads the plug-in's windows from outside, and keeps this thread's messages served while a caller
 * waits for one of them.
 */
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

std::string CheckedCaptions(HWND window) {
    std::string captions;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char className[16] = {};
        GetClassNameA(child, className, sizeof className);
        // The button type is a number in the low style bits, not a set of flags: a group box (7)
        // holds all the bits of BS_AUTOCHECKBOX (3), so the masked value must be compared whole.
        const LONG type = GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK;
        if (std::string(className) != "Button" || (type != BS_AUTOCHECKBOX && type != BS_CHECKBOX)) continue;
        if (SendMessageW(child, BM_GETCHECK, 0, 0) != BST_CHECKED) continue;
        if (!captions.empty()) captions += ' ';
        captions += PrintedWindowText(child);
    }
    return captions;
}
