// The --qsos table: one TAB-separated line per QSO with what it earned.
#pragma once

#include <string>
#include <vector>

#include "cli/log_replay.h"

// "WRONG-BAND", "WRONG-MODE", "NO-NUMBER", "DISTRICT", "DUPE".
const char* DefectName(QsoDefect defect);

// A heading line, then per QSO: number, line in the log, call, band,
// prefix, district, points, new DXCC (1/0), new district (1/0), defects.
std::string QsoTable(const std::vector<LoggedQso>& logged, const std::vector<QsoInput>& handed,
                     const std::vector<QsoVerdict>& verdicts);
