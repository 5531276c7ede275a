/*
 * Hands the session's state to the scoring code, which takes a station, a heading and lists
 * instead of a SessionState.
 */
#include "plugin/session_scoring.h"

#include "scoring/qso_points.h"
#include "scoring/result_page.h"

OwnStation StationOf(const SessionState& s) {
    return OwnStation{s.OwnCall, s.OwnPrefix, s.OwnContinent, s.OwnStationOkOm != 0};
}

int32_t QsoPoints(const CInfo& qso, const SessionState& state) { return QsoPoints(qso, StationOf(state)); }

ScoreSummary RunScoringWalk(SessionState& s) {
    const WalkLists lists{s.WorkedBands, s.WorkedDxccByBand, s.WorkedDistrictsByBand, s.WorkedDistrictSets, s.WalkMemo};
    // When the header dialog is cancelled, Reset puts ExportRequested back to 0, so that session
    // gets its rates too.
    return RunScoringWalk(s.QsoLog, StationOf(s), s.ExportRequested == 0, lists);
}

std::string RenderResultPage(const ScoreSummary& summary, const SessionState& s, bool html) {
    return RenderResultPage(summary, PageHeading{s.StartDayMonth, s.EndDate, s.OwnCall}, html);
}
