// Verbs about the keyboard: a host window with an entry field that has the
// focus, as the host's call field has while the operator types, where the
// focus is now, and the system keys an operator presses in a live window.
#pragma once

#include "host/script_interpreter.h"

void RegisterFocusVerbs(ScriptInterpreter& interpreter);
