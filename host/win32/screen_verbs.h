// Verbs that tell what screen the plug-in is given: the screen's size, the
// DPI and work area the process sees, and where each live window lies with
// its title bar and boxes (the measures the placement works from).
#pragma once

#include "host/script_interpreter.h"

void RegisterScreenVerbs(ScriptInterpreter& interpreter);
