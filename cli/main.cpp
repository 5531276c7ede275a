// okom-score: scores a finished Cabrillo or ADIF log with the plug-in's own
// core, as the host would feed it, and prints the plug-in's result page.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "readers/cty_database.h"
#include "cli/file_io.h"
#include "cli/header_values.h"
#include "cli/host_script.h"
#include "readers/log_reader.h"
#include "cli/log_replay.h"
#include "cli/qso_table.h"
#include "cabrillo/header_dialog.h"

namespace {

// Exit statuses: 1 still means that a page was printed, though parts of the log were left out; 2
// means the run stopped early or an output could not be written.
constexpr int kAllRead = 0;
constexpr int kLinesLeftOut = 1;
constexpr int kCannotRun = 2;

int Fail(const std::string& message) {
    std::fprintf(stderr, "okom-score: %s\n", message.c_str());
    return kCannotRun;
}

// The own call: the option, the log's CALLSIGN, or the first QSO's.
std::string OwnCall(const CliOptions& options, const LogFile& log) {
    if (!options.ownCall.empty()) return options.ownCall;
    std::string header = log.HeaderValue("CALLSIGN");
    if (!header.empty()) return header;
    // Reached only when neither the option nor the header gives a call; QSOs without one are
    // passed over, and an empty result makes main stop.
    for (const LoggedQso& q : log.qsos) {
        if (!q.ownCall.empty()) return q.ownCall;
    }
    return std::string();
}

// Soapbox lines given on the command line as \n or real line breaks.
std::string SoapboxEditForm(const std::string& value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        // The two characters \n and a real line feed both become CRLF, the break that also joins a
        // log's SOAPBOX lines. Real carriage returns are dropped, so a CRLF in the value comes out
        // as one CRLF. A backslash before another letter, or at the end, stays.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += "\r\n";
            ++i;
        } else if (value[i] == '\n') {
            out += "\r\n";
        } else if (value[i] != '\r') {
            out += value[i];
        }
    }
    return out;
}

bool WriteOutput(const std::string& what, const std::string& path, const std::string& content) {
    std::string error;
    if (WriteWholeFile(path, content, error)) return true;
    std::fprintf(stderr, "okom-score: cannot write %s %s: %s\n", what.c_str(), path.c_str(), error.c_str());
    return false;
}

}  // namespace

// The log and the country file are read, the own call settled and the replay done before the page
// goes to standard output, so a failure up to there prints no partial page. The files asked for
// come last.
int main(int argc, char** argv) {
    CliOptions options;
    std::string error;
    if (!ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        return Fail(error + " (okom-score --help lists the options)");
    }
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return kAllRead;
    }

    std::string text;
    bool fromStdin = options.logPath == "-";
    std::string logName = fromStdin ? "stdin" : options.logPath;
    if (!(fromStdin ? ReadWholeStream(std::cin, text, error) : ReadWholeFile(options.logPath, text, error))) {
        return Fail("cannot read the log " + logName + ": " + error);
    }
    CtyDatabase cty;
    {
        std::ifstream ctyFile(options.ctyPath, std::ios::binary);
        if (!ctyFile) {
            return Fail("cannot read the country file " + options.ctyPath +
                        " (install Debian's hamradio-files or give --cty FILE)");
        }
        if (!cty.Load(ctyFile, error)) return Fail("the country file " + options.ctyPath + " is damaged: " + error);
    }

    LogFile log = ReadLog(text);
    // Problems in the log do not stop the run: they are listed as name:line: reason, and change
    // the exit status at the end.
    for (const LogProblem& p : log.problems) {
        std::fprintf(stderr, "%s:%d: %s\n", logName.c_str(), p.line, p.reason.c_str());
    }
    std::string ownCall = OwnCall(options, log);
    if (ownCall.empty()) return Fail("the log names no own call sign: give --call CALL");

    StationSetup station = MakeStationSetup(ownCall, cty, log.qsos, options.start, options.end);
    std::vector<QsoInput> handed;
    handed.reserve(log.qsos.size());
    // Keeps handed in step with log.qsos, one entry each in the same order; the replay, the table,
    // the host script and the Cabrillo export all work from this list.
    for (const LoggedQso& q : log.qsos) handed.push_back(HostQso(q, ownCall, cty));

    ReplayResult replay = ReplayLog(station, handed, options.html);
    if (!replay.error.empty()) return Fail(replay.error);
    for (const std::string& d : replay.diagnostics) std::fprintf(stderr, "okom-score: note: %s\n", d.c_str());

    std::fwrite(replay.page.data(), 1, replay.page.size(), stdout);
    if (options.qsoTable) {
        std::string table = QsoTable(log.qsos, handed, replay.verdicts);
        std::fwrite(table.data(), 1, table.size(), stdout);
    }
    // Puts the page out before any file is written; a failed flush ends the run with none of them
    // touched.
    if (std::fflush(stdout) != 0) return Fail("cannot write the page to standard output");

    bool written = true;
    // &= does not short-circuit: WriteOutput runs even after an earlier output failed, so one bad
    // path does not hold back the others.
    if (!options.journalPath.empty()) written &= WriteOutput("the journal", options.journalPath, replay.journal);
    if (!options.hostScriptPath.empty()) {
        written &= WriteOutput("the host script", options.hostScriptPath, HostScript(station, handed, options.html));
    }
    if (!options.cabrilloPath.empty()) {
        HeaderValues values;
        // The log's values go in first so that the options, set after them, win. Set matches by
        // address, so an option's field pointer must come from the HeaderFields table.
        values.TakeFromLog(log);
        for (const auto& [field, value] : options.headerValues) {
            values.Set(*field, field->member == &CabrilloHeader::m_soapbox ? SoapboxEditForm(value) : value);
        }
        std::string cabrillo;
        if (!ExportCabrillo(station, handed, [&](CabrilloHeader& h) { values.ApplyTo(h); }, cabrillo, error)) {
            std::fprintf(stderr, "okom-score: %s\n", error.c_str());
            written = false;
        } else {
            written &= WriteOutput("the Cabrillo file", options.cabrilloPath, cabrillo);
        }
    }
    // Tested ahead of the log's problems: a run with both a failed output and left-out lines ends
    // with 2, not 1.
    if (!written) return kCannotRun;

    if (!log.problems.empty()) {
        std::fprintf(stderr, "okom-score: %s: %zu QSOs scored, %zu lines or records left out\n", logName.c_str(),
                     log.qsos.size(), log.problems.size());
        return kLinesLeftOut;
    }
    return kAllRead;
}
