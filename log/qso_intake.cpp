#include "log/qso_intake.h"

#include <algorithm>

#include "log/district_codes.h"
#include "log/journal.h"

namespace {

CInfo BuildRecord(const QsoInput& q) {
    CInfo r;
    r.m_call = q.call;
    r.m_band = q.band;
    r.m_mode = q.mode;
    r.m_continent = q.continent;
    r.m_rstRcvd = q.rstRcvd;
    r.m_rstSent = q.rstSent;
    r.m_exchRcvd = q.exchRcvd;
    r.m_exchSent = q.exchSent;
    r.m_prefix = q.prefix;
    r.m_freqKhz = static_cast<int32_t>(q.freqHz / 1000);
    r.m_time = q.time.Days();
    r.m_status = q.time.Status();
    r.m_ownCall = q.ownCall;
    return r;
}

// Band, mode and both serial numbers: what every QSO must have before its
// district and duplicate are looked at.
bool PassesBasicChecks(const CInfo& r, const SessionState& s) {
    return s.ValidBands.Contains(r.m_band) && s.ValidModes.Contains(r.m_mode) && !r.m_exchRcvd.empty() &&
           !r.m_exchSent.empty();
}

// The journal lines of one record, each ending in CR LF.
void AppendJournalLinesOf(std::string& lines, const CInfo& r, const SessionState& s) {
    for (QsoDefect defect : DefectsOf(r, s)) {
        AppendJournalLine(lines, r, defect);
        lines += "\r\n";
    }
}

}  // namespace

std::vector<QsoDefect> DefectsOf(const CInfo& r, const SessionState& s) {
    return DefectsOf(r, s.ValidBands.Contains(r.m_band), s.ValidModes.Contains(r.m_mode));
}

void IntakeQso(SessionState& s, const QsoInput& q, Diagnostics& diagnostics) {
    // In a big log the call's entry comes from memory while the checks run.
    s.QsoLog.PrefetchCallForAppend(q.call);
    CInfo r = BuildRecord(q);
    const bool passed = PassesBasicChecks(r, s);
    if (!passed) r.m_bad = r.m_excluded = 1;

    if (std::find(s.WorkedBands.begin(), s.WorkedBands.end(), r.m_band) == s.WorkedBands.end()) {
        s.WorkedBands.push_back(r.m_band);
    }

    if (IsOkOmPrefix(r.m_prefix)) {
        std::string code = NormalizeDistrictCode(r.m_exchRcvd);
        if (IsDistrictCode(code)) {
            r.m_district = code;
        } else if (passed) {
            r.m_bad = r.m_excluded = 1;
        }
    }
    // Only an earlier entry that was not rejected makes this one a duplicate:
    // a station worked again after a QSO the checks threw out counts.
    if (passed && s.QsoLog.HasCallBandMode(r.m_call, r.m_band, r.m_mode)) r.m_dupe = r.m_excluded = 1;

    const uint64_t editsBefore = s.QsoLog.JournalEdits();
    s.QsoLog.Append(r);

    if (r.m_excluded && !s.BadQsoFileName.empty()) {
        if (!s.Journal.inStep || s.Journal.writtenAt != editsBefore) {
            // The file is not this session's journal (not created anew at
            // the session start, or a write failed): it is written whole.
            RewriteJournal(s, diagnostics);
            return;
        }
        JournalFile journal(s.BadQsoFileName, JournalFile::Mode::Append);
        std::string lines;
        AppendJournalLinesOf(lines, r, s);
        journal.WriteLines(lines);
        if (journal.Close()) {
            s.Journal.writtenAt = s.QsoLog.JournalEdits();
        } else {
            // A line may be cut: the next write replaces the file whole.
            s.Journal.inStep = false;
            diagnostics.Report("bad-QSO journal " + s.BadQsoFileName + " could not be written");
        }
    }
}

bool RemoveQso(SessionState& s, const QsoInput& q, Diagnostics& diagnostics) {
    size_t index = s.QsoLog.FindForRemoval(q.call, q.mode, q.band, q.time);
    if (index >= s.QsoLog.size()) return false;
    s.QsoLog.RemoveAt(index);

    // Only records of the same call, band and mode can change their
    // duplicate status: once one of them was not rejected, every later one
    // that passed the basic checks is a duplicate, as the intake judged it.
    bool worked = false;
    // (The record was found by exactly this call, band and mode.)
    for (size_t i : s.QsoLog.RecordsWithCallBandMode(q.call, q.band, q.mode)) {
        s.QsoLog.SetDuplicate(i, worked && PassesBasicChecks(s.QsoLog[i], s));
        worked = worked || !s.QsoLog.Keys(i).bad;
    }

    RewriteJournal(s, diagnostics);
    if (s.QsoLog.empty()) {
        s.WorkedBands.clear();
        for (auto& list : s.WorkedDxccByBand) list.clear();
        for (auto& list : s.WorkedDistrictsByBand) list.clear();
        for (auto& set : s.WorkedDistrictSets) set.reset();
    }
    return true;
}

void RewriteJournal(SessionState& s, Diagnostics& diagnostics) {
    if (s.BadQsoFileName.empty()) return;
    // A removal of a counted QSO that re-judges nothing leaves the journal
    // as it is: no file is written.
    if (s.Journal.inStep && s.Journal.writtenAt == s.QsoLog.JournalEdits()) return;
    // The whole journal, rebuilt from every defective record of the log.
    std::string lines = kJournalHeader;
    lines += "\r\n";
    const ContestLog& log = s.QsoLog;
    CInfo record;
    for (size_t i = 0; i < log.size(); ++i) {
        // Only journalled records are read whole.
        if (!log.Keys(i).excluded) continue;
        log.ReadInto(i, record);  // one record object for all: its texts keep their buffers
        AppendJournalLinesOf(lines, record, s);
    }
    // Replaced in one step: a full disk or a held file leaves the earlier
    // journal whole, and the next write tries again.
    const ReplaceOutcome outcome = ReplaceFileWhole(s.BadQsoFileName, lines, s.Journal.moveOver);
    s.Journal.inStep = outcome.replaced;
    if (outcome.replaced) {
        s.Journal.writtenAt = log.JournalEdits();
    } else {
        diagnostics.Report("bad-QSO journal " + s.BadQsoFileName + " could not be written: " + outcome.reason);
    }
}
