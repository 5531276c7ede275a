// Verbs that get in the plug-in's way on the file system, as another program
// or the user would: hold a file open without sharing, or make it read-only
// (host/win32/file_verbs.cpp).
#pragma once

#include "host/script_interpreter.h"

void RegisterFileVerbs(ScriptInterpreter& interpreter);
