// Load and unload cycles of Stats.dll, as a host that loads the plug-in for
// every contest and drops it after, measured from inside the process
// (host/win32/cycle_verbs.cpp).
#pragma once

#include "host/host_context.h"
#include "host/script_interpreter.h"

void RegisterCycleVerbs(ScriptInterpreter& interpreter);
