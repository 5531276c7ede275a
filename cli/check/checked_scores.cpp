#include "cli/check/checked_scores.h"

#include <algorithm>

#include "replay/log_replay.h"

namespace {

// The verdicts are all a checked score needs: no walk for reports, no
// journal read back. The replay keeps its files in memory, so any number
// run side by side.
ReplayResult ReplayForVerdicts(const StationSetup& station, const std::vector<QsoInput>& qsos) {
    ReplayWants wants;
    wants.walk = false;
    wants.journal = false;
    return ReplayLog(station, HandAll(qsos), false, wants);
}

// What the scoring walk behind the replay's page counted.
ScoreTotals Totals(const ReplayResult& replay) {
    const BandTally& total = replay.summary.total;
    return ScoreTotals{replay.score, total.qsos, total.points, total.dxcc, total.districts, total.dupes, total.bad};
}

}  // namespace

EntrantScores ScoreEntrant(const EntrantLog& entrant, const LogJudgement& judged, const RemovalRules& rules,
                           const CtyDatabase& cty, const COleDateTime& start, const COleDateTime& end,
                           const std::vector<signed char>& forced) {
    EntrantScores out;
    const std::vector<LoggedQso>& qsos = entrant.log.qsos;
    out.defects.assign(qsos.size(), 0);
    out.removed.assign(qsos.size(), 0);
    // The station's period, where the options leave it open, runs from the
    // earliest QSO handed over to the latest.
    const LoggedQso* earliest = nullptr;
    const LoggedQso* latest = nullptr;
    std::vector<size_t> claimedIndex, checkedIndex;
    std::vector<QsoInput> claimed, checked;
    claimed.reserve(qsos.size());
    checked.reserve(qsos.size());
    for (size_t i = 0; i < qsos.size(); ++i) {
        CrossVerdict v = i < judged.qsos.size() ? judged.qsos[i].verdict : CrossVerdict::Unique;
        if (v == CrossVerdict::OutOfPeriod) {
            out.removed[i] = 1;
            continue;
        }
        // Scored on the time the cross-check corrected the log's clock to.
        const LoggedQso* q = &qsos[i];
        LoggedQso shifted;
        if (judged.clockOffset != 0) {
            shifted = *q;
            shifted.time = CorrectedTime(q->time, judged.clockOffset);
            q = &shifted;
        }
        // One offset for the whole log keeps the order of its times.
        if (!earliest || qsos[i].time.Days() < earliest->time.Days()) earliest = &qsos[i];
        if (!latest || !(qsos[i].time.Days() < latest->time.Days())) latest = &qsos[i];
        QsoInput handed = HostQso(*q, entrant.call, cty);
        claimedIndex.push_back(i);
        bool remove = i < forced.size() && forced[i] >= 0 ? forced[i] == 1 : rules.Removes(v);
        if (remove) {
            out.removed[i] = 1;
        } else {
            checkedIndex.push_back(i);
            checked.push_back(handed);
        }
        claimed.push_back(std::move(handed));
    }
    std::vector<LoggedQso> ends;
    if (earliest) ends = {*earliest, *latest};
    for (LoggedQso& q : ends) q.time = CorrectedTime(q.time, judged.clockOffset);
    StationSetup station = MakeStationSetup(entrant.call, cty, ends, start, end);
    if (station.ownContinent.empty()) {
        out.problems.push_back("the own call " + entrant.call +
                               " has no country in cty.dat: scored as a station of no country and continent");
    }
    ReplayResult first = ReplayForVerdicts(station, claimed);
    if (!first.error.empty()) out.problems.push_back("the claimed replay could not run: " + first.error);
    out.claimed = Totals(first);
    out.claimedBands = first.summary.rows;
    for (size_t k = 0; k < first.verdicts.size() && k < claimedIndex.size(); ++k) {
        for (QsoDefect d : first.verdicts[k].defects) out.defects[claimedIndex[k]] |= DefectBit(d);
    }
    ReplayResult second = ReplayForVerdicts(station, checked);
    if (!second.error.empty()) out.problems.push_back("the checked replay could not run: " + second.error);
    out.checked = Totals(second);
    out.checkedBands = second.summary.rows;
    for (const std::string& d : first.diagnostics) out.problems.push_back(d);
    return out;
}
