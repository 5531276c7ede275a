// Native drivers (the fuzzer, the interpreter's tests): the export table
// filled with the plug-in functions linked into the program, and the native
// module's message boxes and header dialog wired to the script's output and
// dialog answers, printed as the Win32 host prints them.
#pragma once

#include "host/host_context.h"

ExportTable LinkedExportTable();

// Sets the native module's UI callbacks to print "message" and "dialog"
// lines into host.out and to answer the header dialog from
// host.dialogAnswers. Until DisconnectLinkedHostUi, the host context must
// outlive every call into the module.
void ConnectLinkedHostUi(HostContext& host);
// Back to the native module's defaults: messages dropped, dialogs cancelled.
void DisconnectLinkedHostUi();
