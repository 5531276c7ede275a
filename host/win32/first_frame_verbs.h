// What a live window shows at the moment it becomes visible, before any
// later message can change it: its first frame on the screen.
#pragma once

#include "host/script_interpreter.h"

void RegisterFirstFrameVerbs(ScriptInterpreter& interpreter);
