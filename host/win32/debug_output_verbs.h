// What the plug-in reports through the system's debug output (its
// diagnostics: a file not written, a thread that did not end), caught in
// the test host and printed on request (host/win32/debug_output_verbs.cpp).
#pragma once

#include "host/script_interpreter.h"

// Starts catching the debug output of every thread of the process.
void RegisterDebugOutputVerbs(ScriptInterpreter& interpreter);
