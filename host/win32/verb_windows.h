// What the verbs that look at the plug-in's windows from outside share:
// finding a window by its script name, and waiting while this thread's
// messages are served (the host's automation object lives on this thread).
#pragma once

#include <windows.h>

#include <string>

// Serves this thread's messages for that long.
void ServeMessagesFor(DWORD milliseconds);

// The plug-in's window of that script name (setup, dxcc, okol or om), waited
// for up to 5 s; a ScriptError when the name is unknown or none opened.
HWND RequirePluginWindow(const std::string& name);

// Every window text as the window keeps it, in code page 1251 for printing.
std::string PrintedWindowText(HWND window);

// The captions of the window's checked check boxes, in the order of its
// controls, one blank between them (code page 1251).
std::string CheckedCaptions(HWND window);
