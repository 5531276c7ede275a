// The --qsos table: one TAB-separated line per QSO with what it earned.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "replay/log_replay.h"

// A heading line, then per QSO: number, line in the log, call, band,
// prefix, district, points, new DXCC (1/0), new district (1/0), defects
// (by their codes, log/qso_defect.h).
// A QSO without a verdict (null) was not handed over, being outside the
// contest period: its defect is OUT-OF-PERIOD, and hostForm gives it as the
// host would have handed it. A handed QSO's country is in its verdict.
std::string QsoTable(const std::vector<LoggedQso>& logged, const std::function<QsoInput(size_t)>& hostForm,
                     const std::vector<const QsoVerdict*>& verdictOf);
// Every QSO handed over, in log order.
std::string QsoTable(const std::vector<LoggedQso>& logged, const std::vector<QsoInput>& handed,
                     const std::vector<QsoVerdict>& verdicts);
