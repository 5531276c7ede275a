// The live-window verbs (host-freq, host-call, host-commands, refresh,
// windows, click, key, pixel, screenshot, unload, load), with the host's
// automation object they serve. main calls this once, after the export
// verbs are registered and before the script runs; host.loader is the
// StatsModule, so unload and load can empty and refill host.exports.
#pragma once

#include "host/host_context.h"
#include "host/script_interpreter.h"

void RegisterWindowVerbs(ScriptInterpreter& interpreter, HostContext& host);
