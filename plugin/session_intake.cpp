#include "plugin/session_intake.h"

#include <cstdint>
#include <string>

#include "base/output_file.h"
#include "log/journal.h"

BandModeRules RulesOf(const SessionState& s) { return BandModeRules{s.ValidBands, s.ValidModes}; }

std::vector<QsoDefect> DefectsOf(const CInfo& record, const SessionState& s) { return DefectsOf(record, RulesOf(s)); }

void IntakeQso(SessionState& s, const QsoInput& q, const WorkFolder& folder, Diagnostics& diagnostics) {
    const uint64_t editsBefore = s.QsoLog.JournalEdits();
    const CInfo r = AppendQso(s.QsoLog, s.WorkedBands, RulesOf(s), q);

    if (r.m_excluded && !s.BadQsoFileName.empty()) {
        if (!s.Journal.inStep || s.Journal.writtenAt != editsBefore) {
            // The file is not this session's journal (not created anew at
            // the session start, or a write failed): it is written whole.
            RewriteJournal(s, folder, diagnostics);
            return;
        }
        std::string lines;
        AppendJournalLinesOf(lines, r, RulesOf(s));
        if (folder.Files().WriteFile(folder.PathOf(s.BadQsoFileName), lines, WriteMode::Append).written) {
            s.Journal.writtenAt = s.QsoLog.JournalEdits();
        } else {
            // A line may be cut: the next write replaces the file whole.
            s.Journal.inStep = false;
            diagnostics.Report("bad-QSO journal " + s.BadQsoFileName + " could not be written");
        }
    }
}

bool RemoveQso(SessionState& s, const QsoInput& q, const WorkFolder& folder, Diagnostics& diagnostics) {
    if (!RemoveFromLog(s.QsoLog, RulesOf(s), q)) return false;
    RewriteJournal(s, folder, diagnostics);
    if (s.QsoLog.empty()) {
        s.WorkedBands.clear();
        for (auto& list : s.WorkedDxccByBand) list.clear();
        for (auto& list : s.WorkedDistrictsByBand) list.clear();
        for (auto& set : s.WorkedDistrictSets) set.reset();
    }
    return true;
}

void RewriteJournal(SessionState& s, const WorkFolder& folder, Diagnostics& diagnostics) {
    if (s.BadQsoFileName.empty()) return;
    // A removal of a counted QSO that re-judges nothing leaves the journal
    // as it is: no file is written.
    if (s.Journal.inStep && s.Journal.writtenAt == s.QsoLog.JournalEdits()) return;
    const std::string lines = JournalText(s.QsoLog, RulesOf(s));
    // Replaced in one step: a full disk or a held file leaves the earlier
    // journal whole, and the next write tries again.
    const ReplaceOutcome outcome = ReplaceFileWhole(folder.Files(), folder.PathOf(s.BadQsoFileName), lines);
    s.Journal.inStep = outcome.replaced;
    if (outcome.replaced) {
        s.Journal.writtenAt = s.QsoLog.JournalEdits();
    } else {
        diagnostics.Report("bad-QSO journal " + s.BadQsoFileName + " could not be written: " + outcome.reason);
    }
}
