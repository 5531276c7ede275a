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
#include "cli/score/qso_table.h"
#include "cli/score/report_outputs.h"
#include "log/contest_period.h"
#include "readers/cty_database.h"
#include "readers/log_input.h"
#include "readers/log_reader.h"
#include "replay/file_io.h"
#include "replay/header_values.h"
#include "replay/host_script.h"
#include "replay/log_replay.h"
#include "replay/log_warnings.h"
#include "replay/scored_log_builder.h"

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

// Reads a log's bytes: LOG, or OTHER of --compare; "-" is standard input.
bool ReadLogText(const std::string& path, std::string& text, std::string& error) {
    const bool fromStdin = path == "-";
    if (fromStdin ? ReadLogDescriptor(STDIN_FILENO, kMaxLogBytes, text, error)
                  : ReadLogFile(path, kMaxLogBytes, text, error)) {
        return true;
    }
    error = "cannot read the log " + (fromStdin ? std::string("stdin") : path) + ": " + error;
    return false;
}

// A log read and made ready for the core: its QSOs in time order, those in
// the period to be handed over, the own station.
struct PreparedLog {
    std::string name;  // as the messages and reports name it
    LogFile log;
    std::string ownCall;
    std::vector<size_t> scored;  // the QSOs in the period, handed over
    StationSetup station;
    size_t readQsos = 0;  // kept when the QSOs go before the end

    HandedQsos Handed(const CtyDatabase& cty) const {
        return HandedQsos{scored.size(), [this, &cty](size_t i) { return HostQso(log.qsos[scored[i]], ownCall, cty); }};
    }
    // The replay's verdict of each logged QSO, null for one not handed over.
    std::vector<const QsoVerdict*> VerdictOf(const ReplayResult& replay) const {
        std::vector<const QsoVerdict*> of(log.qsos.size(), nullptr);
        for (size_t k = 0; k < scored.size() && k < replay.verdicts.size(); ++k) of[scored[k]] = &replay.verdicts[k];
        return of;
    }
};

// The log's text read into QSOs; its problems and notes go to standard
// error. The station options are LOG's: OTHER of --compare (compared) is
// prepared with none, so its own call and country are its own. False with
// the message when the log cannot be scored.
bool PrepareLog(const std::string& name, bool compared, std::string& text, const CliOptions& options,
                const CtyDatabase& cty, PreparedLog& out, std::string& error) {
    out.name = name;
    out.log = ReadLog(text);
    std::string().swap(text);      // the QSOs are read: the file's bytes are not needed again
    out.log.qsos.shrink_to_fit();  // the list grew by doubling: up to half of it was room
    out.readQsos = out.log.qsos.size();
    LogFile& log = out.log;
    if (!log.unreadable.empty()) {
        error = "cannot read the log " + name + ": " + log.unreadable;
        return false;
    }
    for (const LogProblem& p : log.problems)
        std::fprintf(stderr, "%s:%d: %s\n", name.c_str(), p.line, p.reason.c_str());
    for (const std::vector<LogProblem>* notes : {&log.notes, &log.incomplete}) {
        for (const LogProblem& p : *notes)
            std::fprintf(stderr, "%s:%d: note: %s\n", name.c_str(), p.line, p.reason.c_str());
    }
    out.ownCall = OwnCall(options, log);
    if (out.ownCall.empty() && log.qsos.empty()) {
        // The own call would come from a QSO: that none was read is the news.
        error = log.problems.empty() ? "the log " + name + " holds no QSO"
                                     : "no QSO of the log " + name + " could be read (" +
                                           std::to_string(log.problems.size()) + " lines or records left out)";
        return false;
    }
    if (out.ownCall.empty()) {
        error = compared
                    ? "the log " + name + " of --compare names no own call sign (no CALLSIGN:, no own call in its QSOs)"
                    : "the log names no own call sign: give --call CALL";
        return false;
    }
    if (SortByTime(log.qsos)) {
        Note(name +
             ": the QSOs are not in time order: they are judged sorted by time (QSOs of the same time in "
             "file order), as the host would have logged them");
    }
    Warn(ForeignContestWarning(log));
    if (!log.qsos.empty()) Warn(OldCountryFileWarning(cty, options.ctyPath, log.qsos.front().time));

    // QSOs outside the contest period are not handed over: the host would
    // not have them in the contest log.
    out.scored.reserve(log.qsos.size());
    for (size_t i = 0; i < log.qsos.size(); ++i) {
        const LoggedQso& q = log.qsos[i];
        if (InContestPeriod(q.time, ContestPeriod{options.start, options.end})) {
            out.scored.push_back(i);
        } else {
            std::fprintf(stderr, "%s:%d: note: QSO at %s is outside the contest period: not scored\n", name.c_str(),
                         q.line, q.time.Format("%Y-%m-%d %H:%M").c_str());
        }
    }
    out.station = MakeStationSetup(out.ownCall, cty, log.qsos, options.start, options.end);
    if (OwnCountry(options, cty, out.station, error)) return true;
    // LOG's options give OTHER no prefix: its own call must be in the file.
    if (compared)
        error = "the own call " + out.ownCall + " of the log " + name + " of --compare is in no country of " +
                options.ctyPath;
    return false;
}

// OTHER of --compare scored with the same core and period as LOG, for the
// head-to-head.
bool ScoreOther(const CliOptions& options, const CtyDatabase& cty, PreparedLog& other, ScoredLog& scored,
                std::string& error) {
    CliOptions own = options;  // LOG's station options are not OTHER's
    own.ownCall.clear();
    own.ownPrefix.clear();
    own.ownContinent.clear();
    own.logPath = options.comparePath;
    std::string text;
    if (!ReadLogText(options.comparePath, text, error)) return false;
    const std::string name = options.comparePath == "-" ? "stdin" : options.comparePath;
    if (!PrepareLog(name, true, text, own, cty, other, error)) return false;
    ReplayWants wants;
    wants.verdicts = true;
    wants.walk = true;
    wants.journal = false;
    const HandedQsos handed = other.Handed(cty);
    ReplayResult replay = ReplayLog(other.station, handed, false, wants);
    if (!replay.error.empty()) {
        error = other.name + ": " + replay.error;
        return false;
    }
    for (const std::string& d : replay.diagnostics) Note(d);
    scored = BuildScoredLog(other.name, other.station, other.log.qsos, other.VerdictOf(replay), replay, cty);
    // The scored log is all the head-to-head reads: the read one and the
    // replay go before LOG's are made.
    std::vector<LoggedQso>().swap(other.log.qsos);
    std::vector<size_t>().swap(other.scored);
    return true;
}

bool LinesLeftOut(const PreparedLog& p) {
    if (p.log.problems.empty() && p.log.incomplete.empty()) return false;
    std::fprintf(stderr, "okom-score: %s: %zu QSOs scored, %zu lines or records left out%s\n", p.name.c_str(),
                 p.readQsos, p.log.problems.size(), p.log.incomplete.empty() ? "" : ", the log may be cut short");
    return true;
}

int Run(const CliOptions& options) {
    std::string text, error;
    if (!ReadLogText(options.logPath, text, error)) return Fail(error);
    CtyDatabase cty;
    if (!LoadCountryFile(options.ctyPath, cty, error)) return Fail(error);
    cty.KeepWaeCountries(options.wae);

    PreparedLog mine;
    if (!PrepareLog(options.logPath == "-" ? "stdin" : options.logPath, false, text, options, cty, mine, error)) {
        return Fail(error);
    }
    // OTHER is read and scored before anything is written: one that cannot
    // be read ends the run as a bad LOG does.
    PreparedLog theirs;
    ScoredLog other;
    if (!options.comparePath.empty() && !ScoreOther(options, cty, theirs, other, error)) return Fail(error);
    ReturnFreedMemory();

    LogFile& log = mine.log;
    const StationSetup& station = mine.station;
    const HandedQsos handed = mine.Handed(cty);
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

    std::vector<const QsoVerdict*> verdictOf = mine.VerdictOf(replay);
    if (!ReportTakesStandardOutput(options)) {
        std::fwrite(replay.page.data(), 1, replay.page.size(), stdout);
        if (options.qsoTable) {
            auto hostForm = [&](size_t i) { return HostQso(log.qsos[i], mine.ownCall, cty); };
            std::string table = QsoTable(log.qsos, hostForm, verdictOf);
            std::fwrite(table.data(), 1, table.size(), stdout);
        }
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) return Fail("cannot write the page to standard output");
    }

    bool written = true;
    // Each output's text goes once it is written. The reports' scored log,
    // the biggest of all, is made once the replay's verdicts are all that is
    // left of the replay, and they go as soon as it is made; the export's
    // session comes last, when the scored log has gone.
    if (!options.journalPath.empty()) written &= WriteOutput("the journal", options.journalPath, replay.journal);
    std::string().swap(replay.journal);
    if (!options.hostScriptPath.empty()) {
        written &= WriteOutput("the host script", options.hostScriptPath, HostScript(station, handed, options.html));
    }
    if (reports) {
        ReturnFreedMemory();
        const ScoredLog scored = BuildScoredLog(mine.name, station, log.qsos, verdictOf, replay, cty);
        std::vector<const QsoVerdict*>().swap(verdictOf);
        std::vector<QsoVerdict>().swap(replay.verdicts);
        ReturnFreedMemory();
        written &= WriteReports(options, scored, options.comparePath.empty() ? nullptr : &other);
    }
    std::vector<const QsoVerdict*>().swap(verdictOf);
    std::vector<QsoVerdict>().swap(replay.verdicts);
    ReturnFreedMemory();
    if (!options.cabrilloPath.empty()) written &= WriteCabrillo(options, log, station, handed);
    if (!written) return kCannotRun;

    const bool leftOut = LinesLeftOut(mine);
    return LinesLeftOut(theirs) || leftOut ? kLinesLeftOut : kAllRead;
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
