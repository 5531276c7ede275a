// Until the live-window verbs exist, the host has only the export verbs.
#include "host/win32/window_verbs.h"

void RegisterWindowVerbs(ScriptInterpreter&, HostContext&) {}
