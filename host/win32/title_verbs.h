// Verbs that look at a live window's title bar as it is drawn on the screen.
#pragma once

#include "host/script_interpreter.h"

void RegisterTitleVerbs(ScriptInterpreter& interpreter);
