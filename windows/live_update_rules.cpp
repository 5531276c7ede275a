#include "windows/live_update_rules.h"

#include <algorithm>
#include <cmath>

int BandRowForFrequency(double hz) {
    const double mhz = std::trunc(hz / 1000000.0);  // NaN compares unequal to every band
    const double bandMhz[kBandCount] = {1, 3, 7, 14, 21, 28};
    for (int row = 0; row < kBandCount; ++row) {
        if (mhz == bandMhz[row]) return row;
    }
    return -1;
}

bool MovedForSp1(double hz, double lastSp1Hz) { return std::fabs(hz - lastSp1Hz) > 300.0; }

void RebuildPrevQsoRows(PrevQsoRows& rows, const ContestLog& log, const std::string& typedCall) {
    for (auto& row : rows) {
        // Rows have five entries once a session started; a shorter one is
        // padded rather than indexed past its end.
        if (row.size() < 5) row.resize(5);
        row[1] = "   -";
        row[2] = "   -";
        row[3] = " -";
        row[4] = "   -";
    }
    if (typedCall.empty()) return;
    // The call index gives the QSOs with this call in log order, so the last
    // one per band wins exactly as in a walk over the whole log.
    for (size_t index : log.RecordsWithCall(typedCall)) {
        const int row = ContestBandIndex(log.BandAt(index));
        if (row < 0) continue;
        rows[row][1] = log.ModeAt(index);
        rows[row][2] = log.TimeAt(index).Format("%H:%M");
        rows[row][3] = log.ExchRcvdAt(index);
    }
}

void SortDxccBlock(std::vector<std::string>& prefixes) {
    // std::string compares its bytes as unsigned char, as strcmp does.
    std::sort(prefixes.begin(), prefixes.end());
}
