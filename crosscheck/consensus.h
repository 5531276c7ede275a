// What the other logs agree on about stations that sent no log. A call in
// one log only, one or two characters from a call that several other logs
// worked on that band around that time, is a busted call ("probably
// OK1GCG, worked by 12 others"); a district copied from such an OK/OM
// station that differs from what most other logs copied is a busted
// exchange. Runs after the matching, on its verdicts.
#pragma once

#include <vector>

#include "crosscheck/cross_check.h"

void JudgeByConsensus(const std::vector<EntrantQsos>& logs, const CrossCheckOptions& options,
                      std::vector<LogJudgement>& judged);

// The note of QSO `qso` of a judged log, null when it has none.
const ConsensusNote* FindConsensus(const LogJudgement& judged, size_t qso);
