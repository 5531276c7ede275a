// A benchmark verb, not a test: how long the live refresh takes on the log
// the script has built, from a call check to its finished refresh and in
// the setup window's handler alone.
#pragma once

#include "host/script_interpreter.h"

void RegisterRefreshBenchVerbs(ScriptInterpreter& interpreter);
