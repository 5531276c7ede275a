#include "readers/band_plan.h"

#include "base/text.h"

namespace {
struct BandRange {
    const char* name;
    unsigned int lowKhz;
    unsigned int highKhz;
};

// The contest bands take the host's limits; the others are the IARU
// allocations, named so a QSO there is reported as the band it was on.
const BandRange kBands[] = {
    {"160m", 1800, 2000},     {"80m", 3500, 4000},      {"60m", 5250, 5450},
    {"40m", 7000, 7300},      {"30m", 10100, 10150},    {"20m", 14000, 14350},
    {"17m", 18068, 18168},    {"15m", 21000, 21450},    {"12m", 24890, 24990},
    {"10m", 28000, 29700},    {"6m", 50000, 54000},     {"4m", 70000, 70500},
    {"2m", 144000, 148000},   {"70cm", 420000, 450000},
};
}  // namespace

std::string BandForFrequency(unsigned int freqHz) {
    for (const BandRange& b : kBands) {
        // Compared in Hz: 2000.5 kHz is no longer on 160m.
        if (freqHz >= b.lowKhz * 1000ull && freqHz <= b.highKhz * 1000ull) return b.name;
    }
    return std::to_string(freqHz / 1000) + "kHz";
}

unsigned int BandLowerEdgeHz(const std::string& band) {
    std::string wanted = TrimWhiteSpace(band);
    for (const BandRange& b : kBands) {
        if (EqualsIgnoreCase(wanted, b.name)) return b.lowKhz * 1000;
    }
    return 0;
}
