/*
 * Turns one entrant's judged log into the text report on it. UbnReport writes the scores and the
 * clock line, then the band table, error rate and time-shift hint from the helpers above it, then
 * a section per group of verdicts, the organisers' decisions, the stations that miscopied this
 * one, and the QSOs the contest rules reject. It only reads a finished CheckRun, whose entrants,
 * judgements, scores and copiedWrong lists share one index per entrant; the judgements and defects
 * of a log share the index of its QSOs.
 */
#include "cli/check/reports.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>

#include "base/text.h"
#include "base/version.h"
#include "crosscheck/consensus.h"
#include "readers/band_plan.h"
#include "reports/text_encoding.h"

std::string UbnFileName(const EntrantLog& e) {
    // A call from a header may hold anything: only letters and digits go
    // into a file name, so no call can name a file outside ubn/, and at most
    // 64 of them, far below the longest name a file system takes.
    std::string name;
    // The cut counts bytes, and each byte outside the three ranges becomes one underscore:
    // "OK1ABC/P" gives "OK1ABC_P.txt".
    for (char c : e.call.substr(0, 64)) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        name += plain ? c : '_';
    }
    // An empty call still needs a name before the dot, so it gives "_.txt".
    return (name.empty() ? std::string("_") : name) + ".txt";
}

namespace {

// QSO `k` of entrant `l` as the check judged it: its file and line, then
// the QSO on its log's corrected time, with the time as logged beside it
// when the clock was corrected ("(logged 1348)", the date too when it
// differs).
std::string JudgedLine(const CheckRun& run, size_t l, size_t k) {
    const EntrantLog& e = run.folder.entrants[l];
    const LoggedQso& q = e.log.qsos[k];
    std::string out = e.file + ":" + std::to_string(q.line) + "  ";
    const int offset = run.judged[l].clockOffset;
    if (offset == 0 || q.time.Status() != COleDateTime::valid) return out + QsoLine(q, e.call);
    // The copy carries the corrected time to QsoLine; the run's own log keeps the time as logged.
    LoggedQso judged = q;
    judged.time = CorrectedTime(q.time, offset);
    // Compared after the correction, so a shift over midnight shows: a QSO logged at 0005 and
    // corrected to 2355 of the day before gets the logged date as well as the time.
    const bool sameDay = judged.time.Format("%Y-%m-%d") == q.time.Format("%Y-%m-%d");
    return out + QsoLine(judged, e.call) + "  (logged " + q.time.Format(sameDay ? "%H%M" : "%Y-%m-%d %H%M") + ")";
}

// The QSO of the other log that a judgement points to, indented below the one it explains and on
// that log's own corrected time. A negative otherLog means there is none, and the empty text then
// leaves no blank line.
std::string OtherLine(const CheckRun& run, const QsoJudgement& j) {
    if (j.otherLog < 0) return std::string();
    return "      " + JudgedLine(run, static_cast<size_t>(j.otherLog), static_cast<size_t>(j.otherQso)) + "\r\n";
}

}  // namespace

// Per band, claimed against checked: QSOs, points and multipliers; then
// the multipliers the check took.
std::string ClaimedAgainstChecked(const EntrantScores& s) {
    std::map<std::string, std::pair<BandTally, BandTally>> bands;
    // The map joins the two tallies of a band, while `order` keeps the bands as they first appear,
    // claimed ones first. Walking the map instead would sort the names as text, with a 160 before
    // an 80.
    std::vector<std::string> order;
    for (const BandTally& b : s.claimedBands) {
        // Asked before operator[] creates the entry; the other way round no band would reach
        // `order`. A band found in only one of the two lists keeps a default tally for the other
        // side, so its row is printed all the same.
        if (!bands.count(b.band)) order.push_back(b.band);
        bands[b.band].first = b;
    }
    for (const BandTally& b : s.checkedBands) {
        if (!bands.count(b.band)) order.push_back(b.band);
        bands[b.band].second = b;
    }
    std::string out = "\r\nBand        QSOs claimed/checked   Points claimed/checked   Multipliers claimed/checked\r\n";
    auto row = [&](const std::string& band, int qc, int qk, int pc, int pk, int mc, int mk) {
        AppendFormat(out, "%-10s %8d / %-8d %10d / %-10d %10d / %d\r\n", band.c_str(), qc, qk, pc, pk, mc, mk);
    };
    for (const std::string& band : order) {
        const auto& [c, k] = bands[band];
        row(band, c.qsos, k.qsos, c.points, k.points, c.dxcc + c.districts, k.dxcc + k.districts);
    }
    // The totals come from the scores themselves and are not added up from the rows above.
    row("Total", s.claimed.qsos, s.checked.qsos, s.claimed.points, s.checked.points,
        s.claimed.dxcc + s.claimed.districts, s.checked.dxcc + s.checked.districts);
    // Signed differences: 52 DXCC claimed and 50 checked give 2, and a checked log with more
    // multipliers than claimed would give a negative number.
    int lostDxcc = s.claimed.dxcc - s.checked.dxcc, lostDistricts = s.claimed.districts - s.checked.districts;
    AppendFormat(out, "Multipliers lost: %d (DXCC %d, districts %d)\r\n", lostDxcc + lostDistricts, lostDxcc,
                 lostDistricts);
    return out;
}

// How many of the log's QSOs in the period the cross-check faults.
std::string ErrorRate(const LogJudgement& judged, const RemovalRules& rules) {
    // QSOs outside the period count in neither number. A verdict the rules let stand counts as in
    // the period but not as faulted: 200 QSOs in the period with 7 removed give 3.5 %.
    int inPeriod = 0, faulted = 0;
    for (const QsoJudgement& j : judged.qsos) {
        if (j.verdict == CrossVerdict::OutOfPeriod) continue;
        ++inPeriod;
        if (j.verdict != CrossVerdict::Confirmed && rules.Removes(j.verdict)) ++faulted;
    }
    // A log with no QSO in the period prints 0.0 % instead of dividing by zero.
    return FormatText("Error rate: %d of %d QSOs (%.1f %%) removed by the cross-check\r\n", faulted, inPeriod,
                      inPeriod ? 100.0 * faulted / inPeriod : 0.0);
}

// When every NIL has the other log's closest QSO with us the same time
// away, the clock was most likely off for those QSOs.
std::string TimeShiftHint(const LogJudgement& judged) {
    int nils = 0, shown = 0;
    // Both start at the far end, so the first distance sets the two of them.
    int lo = INT32_MAX, hi = INT32_MIN;
    for (const QsoJudgement& j : judged.qsos) {
        if (j.verdict != CrossVerdict::Nil) continue;
        ++nils;
        if (j.otherLog < 0) continue;
        ++shown;
        lo = std::min(lo, j.minutesApart);
        hi = std::max(hi, j.minutesApart);
    }
    // The order of the tests matters: hi - lo is reached only when at least two NILs all have a
    // closest QSO, as the starting values would overflow in the subtraction. Distances of 7, 8 and
    // 7 minutes give lo 7 and hi 8, and so a hint of 7; 7 and 9 lie too far apart, and a shift of
    // one minute or less gives no hint.
    if (nils < 2 || shown != nils || hi - lo > 1 || std::abs(lo) <= 1) return std::string();
    return FormatText(
        "Hint: all %d NILs are %d minutes from the other logs' closest QSOs with you: was the clock %s for them?\r\n",
        nils, lo, lo > 0 ? "fast" : "slow");
}

std::string UbnReport(const CheckRun& run, size_t i) {
    const EntrantLog& e = run.folder.entrants[i];
    const LogJudgement& judged = run.judged[i];
    const EntrantScores& s = run.scores[i];
    std::string out = "okom-check " STATS_VERSION_TEXT " UBN report for " + EscapeControlBytes(e.call) + " (" +
                      EscapeControlBytes(e.file) + ")\r\n";
    AppendFormat(out, "Claimed score: %d   Checked score: %d   QSOs: %d claimed, %d checked\r\n", s.claimed.score,
                 s.checked.score, s.claimed.qsos, s.checked.qsos);
    out += "Removed from the checked log: " + run.rules.Describe() + "\r\n";
    // Three cases: an offset was allowed for, the clock was compared and found right, or nothing
    // could be compared, and then the report says nothing about the clock.
    if (judged.clockOffset != 0) {
        AppendFormat(out,
                     "Clock: %s, allowed for: %d of the %d QSOs compared with the other logs agree on it; the checked "
                     "log is judged and scored on the corrected times\r\n",
                     ClockOffsetText(judged.clockOffset).c_str(), judged.matchedForOffset, judged.comparedForOffset);
    } else if (judged.comparedForOffset > 0) {
        AppendFormat(out, "Clock: right (%d of the %d QSOs compared with the other logs agree)\r\n",
                     judged.matchedForOffset, judged.comparedForOffset);
    }
    for (const std::string& n : e.notes) out += "Note: " + n + "\r\n";
    out += ClaimedAgainstChecked(s);
    out += ErrorRate(judged, run.rules);
    out += TimeShiftHint(judged);
    struct Section {
        const char* title;
        std::vector<CrossVerdict> verdicts;
    };
    // The order here is the order in the report, and a section without QSOs is still printed with
    // a count of 0. The empty verdict list marks the section chosen by the `portable` flag
    // instead, so a QSO in it may also stand under its verdict.
    const Section sections[] = {{"Unique", {CrossVerdict::Unique}},
                                {"Busted", {CrossVerdict::BustedCall, CrossVerdict::BustedExchange}},
                                {"Not in log", {CrossVerdict::Nil}},
                                {"Wrong band", {CrossVerdict::WrongBand, CrossVerdict::BandUnclear}},
                                {"Logged twice", {CrossVerdict::Dupe}},
                                {"Portable suffix copied otherwise (confirmed by the lenient rule)", {}},
                                {"Not checkable", {CrossVerdict::NotCheckable}},
                                {"Outside the contest period", {CrossVerdict::OutOfPeriod}}};
    for (const Section& section : sections) {
        std::string body;
        int count = 0;
        for (size_t k = 0; k < judged.qsos.size(); ++k) {
            const QsoJudgement& j = judged.qsos[k];
            bool inSection = section.verdicts.empty() ? j.portable
                                                      : std::find(section.verdicts.begin(), section.verdicts.end(),
                                                                  j.verdict) != section.verdicts.end();
            if (!inSection) continue;
            ++count;
            const LoggedQso& q = e.log.qsos[k];
            body += "  " + JudgedLine(run, i, k) + "\r\n";
            // A consensus note is about a station that sent no log, so there is no QSO of another
            // log to show and the loop moves on before OtherLine. An empty call in the note means
            // the exchange was copied wrong, otherwise the call was.
            if (const ConsensusNote* note = FindConsensus(judged, k)) {
                body +=
                    note->call.empty()
                        ? FormatText(
                              "    busted exchange: copied %s; %d other logs copied %s from %s, who sent no log\r\n",
                              q.exchRcvd.c_str(), note->logs, note->exchange.c_str(), q.call.c_str())
                        : FormatText(
                              "    busted call: %s is in no other log; probably %s, worked by %d others on %s around "
                              "then\r\n",
                              q.call.c_str(), note->call.c_str(), note->logs, BandForFrequency(q.freqHz).c_str());
                continue;
            }
            // From here on a busted call, a busted exchange and a wrong or unclear band need
            // otherLog and otherQso set, as both are used as indices straight away. A verdict
            // reached without a second log has to be dealt with before this point.
            if (j.verdict == CrossVerdict::BustedCall) {
                const EntrantLog& other = run.folder.entrants[static_cast<size_t>(j.otherLog)];
                const LoggedQso& o = other.log.qsos[static_cast<size_t>(j.otherQso)];
                body += "    busted call: " + q.call + " should be " + other.call;
                if (j.exchangeToo)
                    body += ", and busted exchange: copied " + q.exchRcvd + ", " + other.call + " logged " +
                            o.exchSent + " as sent";
                body += "; " + other.call + "'s log has the QSO:\r\n";
            } else if (j.verdict == CrossVerdict::WrongBand || j.verdict == CrossVerdict::BandUnclear) {
                const EntrantLog& other = run.folder.entrants[static_cast<size_t>(j.otherLog)];
                const LoggedQso& o = other.log.qsos[static_cast<size_t>(j.otherQso)];
                body += "    " + other.call + "'s log has it on " + BandForFrequency(o.freqHz) + ", this log on " +
                        BandForFrequency(q.freqHz) +
                        (j.verdict == CrossVerdict::WrongBand
                             ? ", and this log's QSOs around it are on " + BandForFrequency(o.freqHz)
                             : "; neither log's QSOs around it show which band is right") +
                        ":\r\n";
            } else if (j.verdict == CrossVerdict::Dupe) {
                // For a dupe otherQso is an index into this same log, so the QSO is named by its
                // line here and OtherLine, which looks in the other log, is skipped.
                body += "    logged twice: the QSO of line " +
                        std::to_string(e.log.qsos[static_cast<size_t>(j.otherQso)].line) + " again; " + q.call +
                        "'s log has it once\r\n";
                continue;
            } else if (j.verdict == CrossVerdict::Nil && j.otherLog >= 0) {
                // Only a NIL with a closest QSO gets this sentence; without one OtherLine adds
                // nothing either, and the QSO stands alone.
                const EntrantLog& other = run.folder.entrants[static_cast<size_t>(j.otherLog)];
                body += "    " + other.call + "'s log has no such QSO; its closest QSO with " + e.call + ":\r\n";
            } else if (j.verdict == CrossVerdict::BustedExchange) {
                const EntrantLog& other = run.folder.entrants[static_cast<size_t>(j.otherLog)];
                const LoggedQso& o = other.log.qsos[static_cast<size_t>(j.otherQso)];
                body += "    busted exchange: copied " + q.exchRcvd + ", " + other.call + " logged " + o.exchSent +
                        " as sent:\r\n";
            }
            // A verdict with no branch above still shows the other log's QSO when its judgement
            // names one.
            body += OtherLine(run, j);
        }
        // The body is built first because the heading above it needs the count.
        out += FormatText("\r\n%s (%d)\r\n", section.title, count) + body;
    }
    // The organisers' own decisions, over every rule.
    {
        // Unlike the sections above, this one is left out when it is empty. Each entry gives the
        // verdict of the rules beside the decision, so the entrant sees what was decided over.
        std::string decided;
        int count = 0;
        for (size_t k = 0; k < e.log.qsos.size(); ++k) {
            const OverrideRow* o = OverrideOf(run, i, k);
            if (!o) continue;
            ++count;
            decided += "  " + JudgedLine(run, i, k) + "\r\n    " + (o->remove ? "removed" : "kept") +
                       " by the organisers (" + std::string(VerdictLabel(judged.qsos[k].verdict)) +
                       " by the rules): " + o->reason + "\r\n";
        }
        if (count) out += FormatText("\r\nDecided by the organisers (%d)\r\n", count) + decided;
    }
    // For information: where other logs copied this station wrong.
    {
        std::string wrong;
        // Each pair names another entrant's log and a QSO in it. The judgement of that QSO points
        // back here: its otherQso is an index into this entrant's log, which gives the exchange
        // really sent. Whatever is not a busted call is told as a wrong exchange.
        for (const auto& [l, k] : run.copiedWrong[i]) {
            const EntrantLog& other = run.folder.entrants[l];
            const LoggedQso& q = other.log.qsos[k];
            const QsoJudgement& j = run.judged[l].qsos[k];
            wrong += "  " + JudgedLine(run, l, k) + "\r\n    " +
                     (j.verdict == CrossVerdict::BustedCall
                          ? "copied your call as " + q.call
                          : "copied " + q.exchRcvd + " for the " +
                                e.log.qsos[static_cast<size_t>(j.otherQso)].exchSent + " you sent") +
                     "\r\n";
        }
        out +=
            FormatText("\r\nStations that copied your call or exchange wrong (for information, no penalty) (%zu)\r\n",
                       run.copiedWrong[i].size()) +
            wrong;
    }
    // What the contest rules reject in the log itself, as the plug-in judged
    // the claimed log (the checked replay judges the kept QSOs again).
    std::string body;
    int count = 0;
    for (size_t k = 0; k < e.log.qsos.size(); ++k) {
        // The defects were recorded per QSO of the claimed log, so they need one entry for each
        // QSO in it.
        if (s.defects[k] == 0) continue;
        ++count;
        // A QSO can have several defects, joined by commas. A new kind of defect has to be added
        // to the list below, or a QSO with that one alone would print empty brackets.
        std::string why;
        // The dupes first, as the report has always listed them.
        for (QsoDefect d :
             {QsoDefect::Dupe, QsoDefect::WrongBand, QsoDefect::WrongMode, QsoDefect::NoNumber, QsoDefect::District}) {
            if (HasDefect(s.defects[k], d)) why += (why.empty() ? "" : ", ") + std::string(SpellingOf(d).name);
        }
        body += "  " + JudgedLine(run, i, k) + "  (" + why + ")\r\n";
    }
    out += FormatText("\r\nDupes and QSOs the contest rules reject (%d)\r\n", count) + body;
    return out;
}
