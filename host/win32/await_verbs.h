// A verb that waits, with nothing typed, for a live window to show
// something: how soon the windows follow the radio and the log.
#pragma once

#include "host/script_interpreter.h"

void RegisterAwaitVerbs(ScriptInterpreter& interpreter);
