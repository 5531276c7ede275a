// The scoring of the session's log: the walk that fills the session's lists
// and the page the host is given.
#pragma once

#include <cstdint>
#include <string>

#include "log/qso_record.h"
#include "plugin/session_state.h"
#include "scoring/score_walk.h"

// The session's own station.
OwnStation StationOf(const SessionState& state);

// Points of one QSO for the session's own station.
int32_t QsoPoints(const CInfo& qso, const SessionState& state);

// The walk over the session's log: sorts WorkedBands, rebuilds the per-band
// multiplier lists and district sets (through WalkMemo) and returns the
// summary; the rates only outside an export session. The caller holds the
// session lock.
ScoreSummary RunScoringWalk(SessionState& state);

// The page for the summary, as HTML or as plain text, headed by the
// session's dates and own call.
std::string RenderResultPage(const ScoreSummary& summary, const SessionState& state, bool html);
