#include "live/live_update_rules.h"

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
    // The call's slot in the index keeps its last QSO on each contest band,
    // so the table is the one a walk over the whole log would fill.
    CallIndex::LastOnRows last;
    if (!typedCall.empty()) last = log.LastOnContestBands(typedCall);
    static const std::string kNoMode = "   -", kNoTime = "   -", kNoExchange = " -", kNoSpare = "   -";
    for (int row = 0; row < kBandCount; ++row) {
        std::vector<std::string>& entries = rows[row];
        // Rows have five entries once a session started; a shorter one is
        // padded rather than indexed past its end.
        if (entries.size() < 5) entries.resize(5);
        const CallIndex::LastOnRow& c = last[static_cast<size_t>(row)];
        if (!c.found) {
            entries[1] = kNoMode;
            entries[2] = kNoTime;
            entries[3] = kNoExchange;
        } else {
            entries[1] = log.Texts().Text(c.mode);
            entries[2] = c.TimeText();
            entries[3] = log.Texts().Text(c.exchRcvd);
        }
        entries[4] = kNoSpare;
    }
}

void SortDxccBlock(std::vector<std::string>& prefixes) {
    // std::string compares its bytes as unsigned char, as strcmp does.
    std::sort(prefixes.begin(), prefixes.end());
}
