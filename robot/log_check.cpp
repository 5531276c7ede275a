/*
 * Reads a sent log, gathers what is wrong with it and, when nothing is, replays its QSOs for the
 * claimed score. Check fills one LogCheck step by step: format and category, notes, own call, QSOs
 * inside the period, then the replay. Text that cannot be read ends the check at once; other
 * errors pile up until the Scorable test, which guards the replay. Notes do not stop a log.
 */
#include "robot/log_check.h"

#include <algorithm>

#include "base/text.h"
#include "readers/log_reader.h"
#include "replay/log_replay.h"
#include "replay/log_warnings.h"

// The start belongs to the period and the end does not: with an end of 12:00, a QSO at 11:59
// counts and one at 12:00 does not.
bool ContestPeriod::Holds(const COleDateTime& time) const {
    if (start.Status() == COleDateTime::valid && time.Days() < start.Days()) return false;
    if (end.Status() == COleDateTime::valid && time.Days() >= end.Days()) return false;
    return true;
}

// Lower case fails, so the call must be put in upper case first, as OwnCall does. "OK1ABC/P"
// passes; "ABC" has no digit and fails.
bool LooksLikeCall(const std::string& call) {
    if (call.size() < 3 || call.size() > 20) return false;
    bool letter = false, digit = false;
    for (char c : call) {
        if (c >= 'A' && c <= 'Z')
            letter = true;
        else if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '/')
            return false;
    }
    return letter && digit;
}

// The country data is kept by reference and must outlive the checker.
LogChecker::LogChecker(const CtyDatabase& cty, ContestPeriod period) : m_cty(cty), m_period(period) {}

namespace {
std::string LineNote(const LogProblem& p) { return "line " + std::to_string(p.line) + ": " + p.reason; }

// The own call: the header's CALLSIGN, or for an ADIF log the first QSO's
// STATION_CALLSIGN.
std::string OwnCall(const LogFile& log) {
    std::string call = log.HeaderValue("CALLSIGN");
    if (call.empty() && log.format == LogFormat::Adif) {
        for (const LoggedQso& q : log.qsos) {
            if (!q.ownCall.empty()) {
                call = q.ownCall;
                break;
            }
        }
    }
    return ToUpperAscii(TrimWhiteSpace(call));
}

std::string CabrilloVersion(const LogFile& log, std::vector<std::string>& errors) {
    std::string version = TrimWhiteSpace(log.HeaderValue("START-OF-LOG"));
    // Anything else, even "3", is an error, but is still returned so that the format shown names
    // what the log claimed.
    if (version == "2.0" || version == "3.0") return version;
    errors.push_back(version.empty()
                         ? "START-OF-LOG: is missing: this is no Cabrillo 2.0 or 3.0 log"
                         : "START-OF-LOG: \"" + version + "\" is no Cabrillo version this site reads (2.0 or 3.0)");
    return version;
}
}  // namespace

LogCheck LogChecker::Check(std::string_view text, const EntryCategory& adifCategory) const {
    LogCheck c;
    LogFile log = ReadLog(text);
    if (!log.unreadable.empty()) {
        c.format = "unreadable";
        c.errors.push_back(log.unreadable);
        return c;
    }
    if (log.format == LogFormat::Adif) {
        c.format = "ADIF";
        c.category = ChosenCategory(adifCategory.operators, adifCategory.band, adifCategory.power, c.errors);
    } else {
        c.format = "Cabrillo " + CabrilloVersion(log, c.errors);
        c.category = CabrilloCategory(log, c.errors);
    }
    for (const LogProblem& p : log.problems) c.notes.push_back(LineNote(p));
    for (const LogProblem& p : log.incomplete) c.notes.push_back(LineNote(p));
    std::string contest = ForeignContestWarning(log);
    if (!contest.empty()) c.notes.push_back(contest);

    c.call = OwnCall(log);
    if (c.call.empty()) {
        c.errors.push_back(log.format == LogFormat::Adif ? "no QSO names the own call (STATION_CALLSIGN)"
                                                         : "CALLSIGN: is missing");
    } else if (!LooksLikeCall(c.call)) {
        c.errors.push_back("the own call \"" + c.call + "\" is no call sign");
    } else if (!m_cty.Lookup(c.call).found) {
        c.errors.push_back("the own call " + c.call + " is in no country of the country file");
    }

    // Indexes into log.qsos, not copies, so sorting them leaves the log in file order.
    std::vector<size_t> scored;
    for (size_t i = 0; i < log.qsos.size(); ++i) {
        const LoggedQso& q = log.qsos[i];
        if (m_period.Holds(q.time)) {
            scored.push_back(i);
        } else {
            c.notes.push_back("line " + std::to_string(q.line) + ": the QSO at " + q.time.Format("%Y-%m-%d %H:%M") +
                              " is outside the contest period: not scored");
        }
    }
    // Set before the Scorable test, so a refused log also tells how many QSOs lie in the period.
    c.qsos = scored.size();
    // This looks at the QSOs read, not at those scored: a log whose QSOs all lie outside the
    // period gets notes but no error here.
    if (log.qsos.empty()) c.errors.push_back("the log holds no QSO that can be read");
    if (!c.Scorable()) return c;

    // In time order, those of the same time in file order, as the host
    // would have logged them (a merged log may not be).
    std::stable_sort(scored.begin(), scored.end(),
                     [&](size_t a, size_t b) { return log.qsos[a].time.Days() < log.qsos[b].time.Days(); });
    // Position i in the replay leads through scored to the log. If QSO 0 was at 10:05 and QSO 1 at
    // 10:01, scored is {1, 0} and position 0 hands over QSO 1. The lambda refers to scored, log
    // and c, so handed must not outlive them.
    HandedQsos handed{scored.size(), [&](size_t i) { return HostQso(log.qsos[scored[i]], c.call, m_cty); }};
    StationSetup station = MakeStationSetup(c.call, m_cty, log.qsos, m_period.start, m_period.end);
    ReplayWants wants;
    // Only the score and the error are used below, so the other results are not asked for.
    wants.verdicts = false;
    wants.walk = false;
    wants.journal = false;
    ReplayResult replay = ReplayLog(station, handed, false, wants);
    if (!replay.error.empty()) {
        // The added error makes Scorable false, and claimed stays 0.
        c.errors.push_back("the log could not be scored: " + replay.error);
        return c;
    }
    c.claimed = replay.score;
    return c;
}
