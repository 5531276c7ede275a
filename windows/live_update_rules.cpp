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
    // The call index gives the QSOs with this call in log order, so the last
    // one per band wins exactly as in a walk over the whole log. Only the
    // last per row is read.
    const ContestLog::CallRecord* lastOfRow[kBandCount] = {};
    if (!typedCall.empty()) {
        for (const ContestLog::CallRecord& c : log.CallRecordsOf(typedCall)) {
            const int row = ContestBandIndex(log.Bands().Text(c.band));
            if (row >= 0) lastOfRow[row] = &c;
        }
    }
    static const std::string kNoMode = "   -", kNoTime = "   -", kNoExchange = " -", kNoSpare = "   -";
    for (int row = 0; row < kBandCount; ++row) {
        std::vector<std::string>& entries = rows[row];
        // Rows have five entries once a session started; a shorter one is
        // padded rather than indexed past its end.
        if (entries.size() < 5) entries.resize(5);
        const ContestLog::CallRecord* c = lastOfRow[row];
        entries[1] = c ? log.Texts().Text(c->mode) : kNoMode;
        if (c) {
            entries[2] = COleDateTime(c->time, c->timeStatus).Format("%H:%M");
        } else {
            entries[2] = kNoTime;
        }
        entries[3] = c ? log.Texts().Text(c->exchRcvd) : kNoExchange;
        entries[4] = kNoSpare;
    }
}

void SortDxccBlock(std::vector<std::string>& prefixes) {
    // std::string compares its bytes as unsigned char, as strcmp does.
    std::sort(prefixes.begin(), prefixes.end());
}
