/*
 * Walks a script line by line, splits each line into fields and hands them to the handler
 * registered under the first one. The handler reads its arguments through a VerbCall, whose
 * conversions throw ScriptError on a bad field. That unwinds to Run, which reports script, line
 * and reason and returns the status, so later lines do not run and "end" appears only after a
 * complete run.
 */
#include "host/script_interpreter.h"

void VerbCall::ExpectArgs(std::size_t min, std::size_t max) {
    std::size_t n = ArgCount();
    if (n >= min && n <= max) return;
    std::string wanted = min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max);
    throw ScriptError(Verb() + " takes " + wanted + " fields, got " + std::to_string(n));
}

// Argument 0 is m_fields[1], and messages count from 1 after the verb: a bad arg 2 is reported as
// field 3.
const ScriptField& VerbCall::Field(std::size_t arg) const {
    if (arg + 1 >= m_fields.size()) throw ScriptError(Verb() + ": field " + std::to_string(arg + 1) + " missing");
    return m_fields[arg + 1];
}

const char* VerbCall::Text(std::size_t arg) const {
    const ScriptField& f = Field(arg);
    return f.isNull ? nullptr : f.text.c_str();
}

const std::string& VerbCall::Word(std::size_t arg) const {
    const ScriptField& f = Field(arg);
    if (f.isNull) throw ScriptError(Verb() + ": field " + std::to_string(arg + 1) + " cannot be \\N");
    return f.text;
}

int32_t VerbCall::Int(std::size_t arg) const {
    int32_t value = 0;
    if (!ParseInt32(Word(arg), value)) {
        throw ScriptError(Verb() + ": field " + std::to_string(arg + 1) + " is no 32-bit integer: '" +
                          EscapeField(Word(arg)) + "'");
    }
    return value;
}

uint32_t VerbCall::UInt(std::size_t arg) const {
    uint32_t value = 0;
    if (!ParseUInt32(Word(arg), value)) {
        throw ScriptError(Verb() + ": field " + std::to_string(arg + 1) + " is no unsigned 32-bit number: '" +
                          EscapeField(Word(arg)) + "'");
    }
    return value;
}

// The parsed value is copied into m_dates so the returned pointer outlives this function; it dies
// with the VerbCall, when RunLine returns.
COleDateTime* VerbCall::Date(std::size_t arg) {
    DateArgument date;
    std::string reason;
    if (!ParseDateField(Field(arg), date, reason)) {
        throw ScriptError(Verb() + ": field " + std::to_string(arg + 1) + ": " + reason);
    }
    if (date.isNull) return nullptr;
    m_dates.push_back(date.value);
    return &m_dates.back();
}

const ExportTable& VerbCall::Exports() const {
    if (!IsComplete(m_host.exports)) throw ScriptError(Verb() + ": Stats.dll is not loaded");
    return m_host.exports;
}

void ScriptInterpreter::RegisterVerb(const std::string& name, VerbHandler handler, const std::string& usage) {
    // Replacing a verb keeps its first place in m_order, so VerbUsage lists it once.
    if (m_verbs.count(name) == 0) m_order.push_back(name);
    m_verbs[name] = Verb{std::move(handler), usage};
}

std::string ScriptInterpreter::VerbUsage() const {
    std::string text;
    for (const std::string& name : m_order) text += "  " + m_verbs.at(name).usage + "\n";
    return text;
}

void ScriptInterpreter::RunLine(std::vector<ScriptField>& fields) {
    auto verb = m_verbs.find(fields[0].isNull ? std::string() : fields[0].text);
    if (verb == m_verbs.end()) throw ScriptError("unknown verb '" + EscapeField(fields[0].text) + "'");
    VerbCall call(m_host, fields);
    verb->second.handler(call);
}

int ScriptInterpreter::Run(std::string_view scriptName, std::string_view script) {
    std::vector<ScriptField> fields;
    std::size_t start = 0;
    // The loop header counts skipped lines too, so reported numbers match the script. A final '\n'
    // leaves start at script.size() and adds no empty line; without one, end is set to the size
    // and the last line still runs.
    for (long lineNumber = 1; start < script.size(); ++lineNumber) {
        std::size_t end = script.find('\n', start);
        if (end == std::string_view::npos) end = script.size();
        std::string_view line = script.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (IsBlankOrComment(line)) continue;

        std::string where = std::string(scriptName) + ":" + std::to_string(lineNumber) + ": ";
        try {
            std::string reason;
            if (!SplitScriptLine(line, fields, reason)) throw ScriptError(reason);
            RunLine(fields);
        } catch (const ScriptError& e) {
            // ScriptError must be caught before its base std::exception, or its own status, such
            // as kPluginMisbehaved, would be lost.
            m_host.errors.Write(where + e.what() + "\n");
            return e.Status();
        } catch (const std::exception& e) {
            m_host.errors.Write(where + "host failure: " + e.what() + "\n");
            return kScriptMistake;
        } catch (...) {
            m_host.errors.Write(where + "host failure\n");
            return kScriptMistake;
        }
        // Calling an empty std::function throws, so an unset hook is skipped.
        if (afterEachLine) afterEachLine();
    }
    m_host.out.Write("end\n");
    return kScriptCompleted;
}
