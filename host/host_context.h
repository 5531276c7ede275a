// What the verbs of a script work on: the plug-in's exports, where results
// and errors go, the queued dialog answers, and (in the Win32 host) the
// loader that can unload and reload Stats.dll.
#pragma once

#include <string>

#include "host/dialog_answers.h"
#include "host/export_table.h"
#include "host/output_sink.h"

class ModuleLoader {
public:
    virtual ~ModuleLoader() = default;
    // Loads the plug-in and fills the table; false with a reason otherwise.
    virtual bool Load(ExportTable& table, std::string& error) = 0;
    // Empties the table and unloads the plug-in.
    virtual void Unload(ExportTable& table) = 0;
    virtual bool IsLoaded() const = 0;
};

struct HostContext {
    HostContext(OutputSink& output, OutputSink& errorOutput) : out(output), errors(errorOutput) {}

    ExportTable exports;
    OutputSink& out;
    OutputSink& errors;
    DialogAnswerQueue dialogAnswers;
    ModuleLoader* loader = nullptr;  // none where the plug-in is linked in
};
