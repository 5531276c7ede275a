// Native drivers (the fuzzer, the interpreter's tests): the export table
// filled with the plug-in functions linked into the program, and the native
// module's message boxes and header dialog wired to the script's output and
// dialog answers, printed as the Win32 host prints them.
#pragma once

#include <string_view>

#include "host/host_context.h"
#include "host/output_sink.h"
#include "host/script_interpreter.h"

ExportTable LinkedExportTable();

// Sets the native module's UI callbacks to print "message" and "dialog"
// lines into host.out and to answer the header dialog from
// host.dialogAnswers. Until DisconnectLinkedHostUi, the host context must
// outlive every call into the module.
void ConnectLinkedHostUi(HostContext& host);
// Back to the native module's defaults: messages dropped, dialogs cancelled.
void DisconnectLinkedHostUi();

// The interpreter with the export verbs over the linked-in plug-in, its
// output collected in out and errors. It owns the UI connection: the module's
// callbacks are unset again however the owner's scope is left.
class LinkedScriptHost {
public:
    LinkedScriptHost();
    ~LinkedScriptHost() { DisconnectLinkedHostUi(); }
    LinkedScriptHost(const LinkedScriptHost&) = delete;
    LinkedScriptHost& operator=(const LinkedScriptHost&) = delete;

    int Run(std::string_view name, std::string_view script) { return interpreter.Run(name, script); }

    StringSink out, errors;
    HostContext host;
    ScriptInterpreter interpreter;
};
