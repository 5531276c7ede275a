#include "scoring/score_walk.h"
bool IsOkOmPrefix(std::string_view prefix) { return prefix == "OK" || prefix == "OM"; }
int32_t QsoPoints(const CInfo&, const SessionState&) { return 0; }
ScoreSummary RunScoringWalk(SessionState&) { return ScoreSummary(); }
