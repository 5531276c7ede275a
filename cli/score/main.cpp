// okom-score: scores a finished Cabrillo or ADIF log with the plug-in's own
// core, as the host would feed it, and prints the plug-in's result page.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "base/version.h"
#include "cli/score/command_line.h"
#include "log/contest_period.h"
#include "replay/file_io.h"
#include "replay/header_values.h"
#include "replay/host_script.h"
#include "replay/log_replay.h"
#include "replay/log_warnings.h"
#include "cli/score/qso_table.h"
#include "cli/score/report_outputs.h"
#include "replay/scored_log_builder.h"
#include "readers/cty_database.h"
#include "readers/log_input.h"
#include "readers/log_reader.h"

namespace {

constexpr int kAllRead = 0;
constexpr int kLinesLeftOut = 1;
constexpr int kCannotRun = 2;

int Fail(const std::string& message) {
    std::fprintf(stderr, "okom-score: %s\n", message.c_str());
    return kCannotRun;
}

void Note(const std::string& message) { std::fprintf(stderr, "okom-score: note: %s\n", message.c_str()); }
void Warn(const std::string& message) {
    if (!message.empty()) std::fprintf(stderr, "okom-score: warning: %s\n", message.c_str());
}

// The own call: the option, the log's CALLSIGN, or the first QSO's.
std::string OwnCall(const CliOptions& options, const LogFile& log) {
    if (!options.ownCall.empty()) return options.ownCall;
    std::string header = log.HeaderValue("CALLSIGN");
    if (!header.empty()) return header;
    for (const LoggedQso& q : log.qsos) {
        if (!q.ownCall.empty()) return q.ownCall;
    }
    return std::string();
}

// Own prefix and continent: the options win over the country file. False
// with a reason when the own call is not in the file and no prefix is given.
bool OwnCountry(const CliOptions& options, const CtyDatabase& cty, StationSetup& station, std::string& error) {
    CallCountry own = cty.Lookup(station.ownCall);
    if (!own.found && options.ownPrefix.empty()) {
        error = "the own call " + station.ownCall + " is in no country of " + options.ctyPath +
                ": give --own-prefix PREFIX and --own-continent CONTINENT";
        return false;
    }
    if (!options.ownPrefix.empty()) {
        station.ownPrefix = options.ownPrefix;
        if (!own.found) station.ownContinent = cty.Lookup(options.ownPrefix).continent;
    }
    if (!options.ownContinent.empty()) station.ownContinent = options.ownContinent;
    if (station.ownContinent.empty()) {
        error = "no continent for the own prefix " + station.ownPrefix + ": give --own-continent CONTINENT";
        return false;
    }
    return true;
}

// Merged multi-operator logs are not always in time order, and the dupe
// check depends on the order: the QSOs are judged sorted by time, those of
// the same time in file order, as the host would have logged them.
bool SortByTime(std::vector<LoggedQso>& qsos) {
    auto earlier = [](const LoggedQso& a, const LoggedQso& b) { return a.time.Days() < b.time.Days(); };
    if (std::is_sorted(qsos.begin(), qsos.end(), earlier)) return false;
    std::stable_sort(qsos.begin(), qsos.end(), earlier);
    return true;
}

// Soapbox lines given on the command line as \n or real line breaks.
std::string SoapboxEditForm(const std::string& value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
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
    if (ReplaceWholeFile(path, content, error)) return true;
    std::fprintf(stderr, "okom-score: cannot write %s %s: %s (an earlier file is left as it was)\n", what.c_str(),
                 path.c_str(), error.c_str());
    return false;
}

// The Cabrillo file okom-score writes: the plug-in's export with the log's
// header values and the options, named as okom-score's own, with the
// logged reports. Categories neither the log nor the options give keep the
// header dialog's defaults, which the user is told.
bool WriteCabrillo(const CliOptions& options, const LogFile& log, const StationSetup& station,
                   const HandedQsos& handed) {
    HeaderValues values;
    values.TakeFromLog(log);
    for (const auto& [field, value] : options.headerValues) {
        values.Set(*field, field->member == &CabrilloHeader::m_soapbox ? SoapboxEditForm(value) : value);
    }
    for (const std::string& n : values.Notes()) Note(n);
    std::vector<std::string> assumed;
    auto fill = [&](CabrilloHeader& h) {
        for (const HeaderField& f : HeaderFields()) {
            if (std::string(f.tag).rfind("CATEGORY-", 0) == 0 && !values.Holds(f.tag)) {
                assumed.push_back(std::string(f.tag) + ": " + h.*(f.member));
            }
        }
        values.ApplyTo(h);
        h.m_writerOptions.createdBy = std::string("okom-score ") + STATS_VERSION_TEXT;
        h.m_writerOptions.loggedReports = true;
    };
    std::string cabrillo, error;
    if (!ExportCabrillo(station, handed, fill, cabrillo, error)) {
        std::fprintf(stderr, "okom-score: %s\n", error.c_str());
        return false;
    }
    if (!assumed.empty()) {
        std::string list;
        for (const std::string& a : assumed) list += (list.empty() ? "" : ", ") + a;
        Note("the Cabrillo file takes the header dialog's defaults for what the log and the options do not give: " +
             list);
    }
    return WriteOutput("the Cabrillo file", options.cabrilloPath, cabrillo);
}

// The replay's session and the verdicts are many small blocks: freed, the
// C library keeps them, and the next big block (the reports' scored log)
// comes on top of them. Given back, the peak is the bigger of the two.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

int Run(const CliOptions& options) {
    std::string text, error;
    bool fromStdin = options.logPath == "-";
    std::string logName = fromStdin ? "stdin" : options.logPath;
    if (!(fromStdin ? ReadLogDescriptor(STDIN_FILENO, kMaxLogBytes, text, error)
                    : ReadLogFile(options.logPath, kMaxLogBytes, text, error))) {
        return Fail("cannot read the log " + logName + ": " + error);
    }
    CtyDatabase cty;
    if (!LoadCountryFile(options.ctyPath, cty, error)) return Fail(error);
    cty.KeepWaeCountries(options.wae);

    LogFile log = ReadLog(text);
    std::string().swap(text);  // the QSOs are read: the file's bytes are not needed again
    log.qsos.shrink_to_fit();  // the list grew by doubling: up to half of it was room
    if (!log.unreadable.empty()) return Fail("cannot read the log " + logName + ": " + log.unreadable);
    for (const LogProblem& p : log.problems) {
        std::fprintf(stderr, "%s:%d: %s\n", logName.c_str(), p.line, p.reason.c_str());
    }
    for (const std::vector<LogProblem>* notes : {&log.notes, &log.incomplete}) {
        for (const LogProblem& p : *notes) std::fprintf(stderr, "%s:%d: note: %s\n", logName.c_str(), p.line, p.reason.c_str());
    }
    std::string ownCall = OwnCall(options, log);
    if (ownCall.empty() && log.qsos.empty()) {
        // The own call would come from a QSO: that none was read is the news.
        return Fail(log.problems.empty() ? "the log " + logName + " holds no QSO"
                                         : "no QSO of the log " + logName + " could be read (" +
                                               std::to_string(log.problems.size()) + " lines or records left out)");
    }
    if (ownCall.empty()) return Fail("the log names no own call sign: give --call CALL");
    if (SortByTime(log.qsos)) {
        Note(logName + ": the QSOs are not in time order: they are judged sorted by time (QSOs of the same time in "
                       "file order), as the host would have logged them");
    }
    Warn(ForeignContestWarning(log));
    if (!log.qsos.empty()) Warn(OldCountryFileWarning(cty, options.ctyPath, log.qsos.front().time));

    // QSOs outside the contest period are not handed over: the host would
    // not have them in the contest log.
    std::vector<size_t> scored;
    scored.reserve(log.qsos.size());
    for (size_t i = 0; i < log.qsos.size(); ++i) {
        const LoggedQso& q = log.qsos[i];
        if (InContestPeriod(q.time, ContestPeriod{options.start, options.end})) {
            scored.push_back(i);
        } else {
            std::fprintf(stderr, "%s:%d: note: QSO at %s is outside the contest period: not scored\n", logName.c_str(),
                         q.line, q.time.Format("%Y-%m-%d %H:%M").c_str());
        }
    }
    auto hostForm = [&](size_t i) { return HostQso(log.qsos[i], ownCall, cty); };
    HandedQsos handed{scored.size(), [&](size_t i) { return hostForm(scored[i]); }};

    StationSetup station = MakeStationSetup(ownCall, cty, log.qsos, options.start, options.end);
    if (!OwnCountry(options, cty, station, error)) return Fail(error);

    const bool reports = WantsReports(options);
    ReplayWants wants;
    wants.verdicts = options.qsoTable || reports;
    wants.walk = reports;
    wants.journal = !options.journalPath.empty();
    ReplayResult replay = ReplayLog(station, handed, options.html, wants);
    ReturnFreedMemory();
    if (!replay.error.empty()) return Fail(replay.error);
    for (const std::string& d : replay.diagnostics) Note(d);
    Warn(NothingCountedWarning(replay.countedQsos));

    std::vector<const QsoVerdict*> verdictOf(log.qsos.size(), nullptr);
    for (size_t k = 0; k < scored.size() && k < replay.verdicts.size(); ++k) verdictOf[scored[k]] = &replay.verdicts[k];
    if (!ReportTakesStandardOutput(options)) {
        std::fwrite(replay.page.data(), 1, replay.page.size(), stdout);
        if (options.qsoTable) {
            std::string table = QsoTable(log.qsos, hostForm, verdictOf);
            std::fwrite(table.data(), 1, table.size(), stdout);
        }
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) return Fail("cannot write the page to standard output");
    }

    bool written = true;
    // The files first, the reports last; each output's text goes once it is
    // written. The reports' scored log, the biggest of all, is made when
    // nothing else is left but the read log, which goes as soon as it is made.
    if (!options.journalPath.empty()) written &= WriteOutput("the journal", options.journalPath, replay.journal);
    std::string().swap(replay.journal);
    if (!options.hostScriptPath.empty()) {
        written &= WriteOutput("the host script", options.hostScriptPath, HostScript(station, handed, options.html));
    }
    if (!options.cabrilloPath.empty()) written &= WriteCabrillo(options, log, station, handed);
    const size_t readQsos = log.qsos.size();
    if (reports) {
        ReturnFreedMemory();
        const ScoredLog scored = BuildScoredLog(logName, station, log.qsos, verdictOf, replay, cty);
        std::vector<const QsoVerdict*>().swap(verdictOf);
        std::vector<QsoVerdict>().swap(replay.verdicts);
        std::vector<LoggedQso>().swap(log.qsos);
        ReturnFreedMemory();
        written &= WriteReports(options, scored);
    }
    if (!written) return kCannotRun;

    if (!log.problems.empty() || !log.incomplete.empty()) {
        std::fprintf(stderr, "okom-score: %s: %zu QSOs scored, %zu lines or records left out%s\n", logName.c_str(),
                     readQsos, log.problems.size(), log.incomplete.empty() ? "" : ", the log may be cut short");
        return kLinesLeftOut;
    }
    return kAllRead;
}

}  // namespace

int main(int argc, char** argv) {
    CliOptions options;
    std::string error;
    if (!ParseCommandLine(argc, argv, options, error)) {
        return Fail(error + " (okom-score --help lists the options)");
    }
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return kAllRead;
    }
    if (options.version) {
        std::fputs(VersionText().c_str(), stdout);
        return kAllRead;
    }
    try {
        return Run(options);
    } catch (const std::bad_alloc&) {
        return Fail("out of memory while scoring the log");
    }
}
