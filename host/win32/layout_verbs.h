// Verbs that measure what an operator can read in the plug-in's windows:
// every check box's caption beside its check mark, and the header dialog's
// labels, soapbox and frame as it opens.
#pragma once

#include <windows.h>

#include "host/output_sink.h"
#include "host/script_interpreter.h"

void RegisterLayoutVerbs(ScriptInterpreter& interpreter);

// Called by the dialog watcher as the header dialog opens: prints the
// dialog's looks when a script asked for them with dialog-looks.
void PrintHeaderDialogLooks(HWND dialog, OutputSink& out);
