// The contest side of the live update: which band the radio is on, when the
// host is told the operator moved, what the previous-QSO table shows and how
// the DXCC block is ordered. No window in here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "log/contest_log.h"
#include "log/contest_rules.h"

using PrevQsoRows = std::array<std::vector<std::string>, kBandCount>;

// The row 0 ("160m") to 5 ("10m") of the band whose whole number of MHz the
// frequency has (1, 3, 7, 14, 21, 28), or -1 for any other frequency.
int BandRowForFrequency(double hz);

// The host hears "<SP1>" when the radio has moved more than 300 Hz from where
// it was last told; exactly 300 Hz is not a move.
bool MovedForSp1(double hz, double lastSp1Hz);

// Entries 1 to 4 of every row (mode, time, exchange received, spare) are set
// to their placeholders, then, for the typed call, to the last QSO in log
// order with exactly that call on the row's band. Entry 0 (the band name)
// is left alone.
void RebuildPrevQsoRows(PrevQsoRows& rows, const ContestLog& log, const std::string& typedCall);

// Ascending by plain byte comparison: digits before capitals before small
// letters, and a prefix before its own extensions (DL before DL1).
void SortDxccBlock(std::vector<std::string>& prefixes);
