// Which band a logged frequency lies on, as the host names it. Only the six
// contest bands pass the intake; every other frequency keeps a text of its
// own so the intake rejects it as a wrong band instead of losing it.
#pragma once

#include <cstdint>
#include <string>

// "160m" for 1800-2000 kHz, "80m", "40m", "20m", "15m", "10m" for their
// contest segments, the name the ADIF band plan gives any other amateur band
// ("30m", "2m", "13cm", "3cm", "submm") and otherwise the frequency in kHz
// followed by "kHz". Edges belong to the band.
std::string BandForFrequency(uint64_t freqHz);

// The lowest frequency of a band named in a log without a frequency
// ("20m", "20M", "160M", "3CM"); 0 when the name is not a band.
uint64_t BandLowerEdgeHz(const std::string& band);
