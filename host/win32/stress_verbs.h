// "stress N SEED": the host thread works the plug-in hard while its UI
// thread refreshes the live windows, then checks the session against a
// fresh one fed the QSOs that are left (host/win32/stress_verbs.cpp).
#pragma once

#include "host/script_interpreter.h"

void RegisterStressVerbs(ScriptInterpreter& interpreter);
