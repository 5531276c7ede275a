#include "readers/band_plan.h"

#include "base/text.h"

namespace {
struct BandRange {
    const char* name;
    uint64_t lowHz;
    uint64_t highHz;
};

constexpr uint64_t kKhz = 1000;
constexpr uint64_t kMhz = 1000 * kKhz;

// The contest bands take the host's limits; the others are the ADIF band
// plan's, so a QSO there is reported as the band it was on, up to the
// plan's top (7 500 GHz).
const BandRange kBands[] = {
    {"2190m", 135700, 137800},
    {"630m", 472 * kKhz, 479 * kKhz},
    {"560m", 501 * kKhz, 504 * kKhz},
    {"160m", 1800 * kKhz, 2000 * kKhz},
    {"80m", 3500 * kKhz, 4000 * kKhz},
    {"60m", 5060 * kKhz, 5450 * kKhz},
    {"40m", 7000 * kKhz, 7300 * kKhz},
    {"30m", 10100 * kKhz, 10150 * kKhz},
    {"20m", 14000 * kKhz, 14350 * kKhz},
    {"17m", 18068 * kKhz, 18168 * kKhz},
    {"15m", 21000 * kKhz, 21450 * kKhz},
    {"12m", 24890 * kKhz, 24990 * kKhz},
    {"10m", 28000 * kKhz, 29700 * kKhz},
    {"8m", 40 * kMhz, 45 * kMhz},
    {"6m", 50 * kMhz, 54 * kMhz},
    {"5m", 54 * kMhz + 1, 69900 * kKhz},
    {"4m", 70 * kMhz, 71 * kMhz},
    {"2m", 144 * kMhz, 148 * kMhz},
    {"1.25m", 222 * kMhz, 225 * kMhz},
    {"70cm", 420 * kMhz, 450 * kMhz},
    {"33cm", 902 * kMhz, 928 * kMhz},
    {"23cm", 1240 * kMhz, 1300 * kMhz},
    {"13cm", 2300 * kMhz, 2450 * kMhz},
    {"9cm", 3300 * kMhz, 3500 * kMhz},
    {"6cm", 5650 * kMhz, 5925 * kMhz},
    {"3cm", 10000 * kMhz, 10500 * kMhz},
    {"1.25cm", 24000 * kMhz, 24250 * kMhz},
    {"6mm", 47000 * kMhz, 47200 * kMhz},
    {"4mm", 75500 * kMhz, 81000 * kMhz},
    {"2.5mm", 119980 * kMhz, 123000 * kMhz},
    {"2mm", 134000 * kMhz, 149000 * kMhz},
    {"1mm", 241000 * kMhz, 250000 * kMhz},
    {"submm", 300000 * kMhz, 7500000 * kMhz},
};
}  // namespace

std::string BandForFrequency(uint64_t freqHz) {
    for (const BandRange& b : kBands) {
        // Compared in Hz: 2000.5 kHz is no longer on 160m.
        if (freqHz >= b.lowHz && freqHz <= b.highHz) return b.name;
    }
    return std::to_string(freqHz / kKhz) + "kHz";
}

uint64_t BandLowerEdgeHz(const std::string& band) {
    std::string wanted = TrimWhiteSpace(band);
    for (const BandRange& b : kBands) {
        if (EqualsIgnoreCase(wanted, b.name)) return b.lowHz;
    }
    return 0;
}
