// What both log generators (okom-samplegen, okom-contestgen) share: their
// random numbers, the bands' phone segments, how busy each hour of the
// contest is, and ADIF fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "log/contest_rules.h"

// SplitMix64: small, fast and the same on every machine and library, unlike
// the standard library's distributions, so a seed gives the same logs
// everywhere.
class GeneratorRandom {
public:
    explicit GeneratorRandom(uint64_t seed) : m_state(seed) {}
    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(Next() % n); }
    bool Chance(unsigned percent) { return Below(100) < percent; }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    bool Percent(double p) { return Unit() * 100.0 < p; }

private:
    uint64_t m_state;
};

// A contest band's phone segment, by the core's band index.
struct PhoneSegment {
    const char* name;
    unsigned lowKhz, highKhz;
};
extern const PhoneSegment kPhoneSegments[kBandCount];

// The contest runs 24 hours from 12:00 UTC: the hour (UTC) of a minute
// into it.
inline int ContestHourUtc(int minute) { return (12 + minute / 60) % 24; }

// The open bands of an hour (UTC) of a December weekend, most used first,
// and how busy the hour is (QSOs per hour for a typical station).
struct HourPlan {
    std::vector<int> bands;
    unsigned weight;
};
HourPlan PlanFor(int hourUtc);

// "<NAME:length>value ".
std::string AdifField(const char* name, const std::string& value);
