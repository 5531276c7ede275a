// Runs a host script: one plug-in call per line, one result line per call.
// Free of Win32, so the fuzzer runs the same interpreter natively; no input
// bytes can make it read out of bounds or throw past Run.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_context.h"
#include "host/script_fields.h"
#include "host/script_values.h"

// Exit statuses of a script run.
constexpr int kScriptCompleted = 0;
constexpr int kScriptMistake = 2;     // unknown verb, wrong field count, bad field, missing export
constexpr int kPluginMisbehaved = 3;  // the plug-in broke the calling contract (e.g. a buffer overrun)

// Thrown by a verb; Run reports "SCRIPT:LINE: reason" and stops.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& reason, int status = kScriptMistake)
        : std::runtime_error(reason), m_status(status) {}
    int Status() const { return m_status; }

private:
    int m_status;
};

// One line as a verb sees it: typed access to its fields, each conversion
// checked. Field 0 is the verb; arguments count from 0 after it.
class VerbCall {
public:
    VerbCall(HostContext& host, std::vector<ScriptField>& fields) : m_host(host), m_fields(fields) {}

    HostContext& Host() { return m_host; }
    const std::string& Verb() const { return m_fields[0].text; }
    std::size_t ArgCount() const { return m_fields.size() - 1; }
    // A ScriptError unless the line has between min and max arguments.
    void ExpectArgs(std::size_t min, std::size_t max);
    void ExpectArgs(std::size_t count) { ExpectArgs(count, count); }

    const ScriptField& Field(std::size_t arg) const;
    // The text to pass: null for \N; stays valid for the whole call.
    const char* Text(std::size_t arg) const;
    // The text itself; \N is a script error here.
    const std::string& Word(std::size_t arg) const;
    int32_t Int(std::size_t arg) const;
    uint32_t UInt(std::size_t arg) const;
    // A pointer to a date that stays put for the whole call, or null for \N.
    COleDateTime* Date(std::size_t arg);

    // The exports, after checking that the plug-in is loaded.
    const ExportTable& Exports() const;
    void Print(const std::vector<std::string>& fields) { WriteRecord(m_host.out, fields); }

private:
    HostContext& m_host;
    std::vector<ScriptField>& m_fields;
    std::deque<COleDateTime> m_dates;  // a deque: earlier addresses stay valid
};

typedef std::function<void(VerbCall&)> VerbHandler;

class ScriptInterpreter {
public:
    explicit ScriptInterpreter(HostContext& host) : m_host(host) {}

    // Adds or replaces a verb. `usage` is its line in the --help text, e.g.
    // "valid EXCHANGE PREFIX    IsValidExchg0 -> valid 0|1".
    void RegisterVerb(const std::string& name, VerbHandler handler, const std::string& usage);

    // Runs every line of the script, then prints "end". Returns
    // kScriptCompleted, or the status of the first error, which has been
    // written to the error sink as "SCRIPT:LINE: reason".
    int Run(std::string_view scriptName, std::string_view script);

    // Called after each line that ran (the Win32 host pumps its messages).
    std::function<void()> afterEachLine;

    // Every registered verb's usage line, in registration order.
    std::string VerbUsage() const;

private:
    void RunLine(std::vector<ScriptField>& fields);

    struct Verb {
        VerbHandler handler;
        std::string usage;
    };
    HostContext& m_host;
    std::map<std::string, Verb> m_verbs;
    std::vector<std::string> m_order;
};

// The verbs that call the eleven exports, and "dialog".
void RegisterExportVerbs(ScriptInterpreter& interpreter);
