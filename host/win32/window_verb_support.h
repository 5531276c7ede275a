// What the verbs that drive or look at the plug-in's windows share: the
// code pages of the texts they pass, the plug-in's window by its script
// name, serving this thread's messages while they wait (the host's
// automation object lives on this thread), the windows' texts and checked
// boxes as they print, and waiting for the plug-in's UI thread.
#pragma once

#include <windows.h>

#include <string>

// A script's text as the host's automation object hands it over.
std::wstring WideFromAnsi(const std::string& text);

// Window texts print in code page 1251, the page of the plug-in's Russian
// texts, so a script's expectations read as the bytes the plug-in keeps.
std::string PrintedFromWide(const std::wstring& text);

// A window that is about to open (the UI thread has just been started, say)
// is waited for a little.
HWND RequireWindow(const std::string& name);

// Serves this thread's messages for that long through the ANSI or the wide
// PeekMessage and DispatchMessage (the older verbs use the first, the later
// ones the second; a window's character messages reach it differently).
enum class MessageChars { Ansi, Wide };
void ServeMessages(DWORD milliseconds, MessageChars chars);

// The plug-in's window of that script name (setup, dxcc, okol or om), waited
// for up to 5 s while `serve` serves this thread's messages; a ScriptError
// when the name is unknown or none opened.
HWND AwaitPluginWindow(const std::string& name, void (*serve)(DWORD milliseconds));

// Serves this thread's messages while it waits (the dialog watcher and any
// object of this thread stay responsive).
void PumpFor(DWORD milliseconds);

// Waits until the UI thread has handled every refresh posted so far, and the
// ones those posted in turn; when its setup window ends meanwhile, until the
// thread itself has ended. Without a setup window, one is waited for that long.
void WaitForUiThread(HWND setup, DWORD setupWaitMs);

// The wide forms the later verbs use.
// Serves this thread's messages for that long (wide).
void ServeMessagesFor(DWORD milliseconds);

// The plug-in's window of that script name (setup, dxcc, okol or om), waited
// for up to 5 s; a ScriptError when the name is unknown or none opened.
HWND RequirePluginWindow(const std::string& name);

// Every window text as the window keeps it, in code page 1251 for printing.
std::string PrintedWindowText(HWND window);

// The captions of the window's checked check boxes, in the order of its
// controls, one blank between them (code page 1251).
std::string CheckedCaptions(HWND window);
