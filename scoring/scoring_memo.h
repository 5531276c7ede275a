// What one scoring walk leaves for the next. Between two result pages the
// log mostly grows by a QSO, so the points of every prefix and the
// multiplier lists are nearly what they were: the next walk works out and
// writes only what is new. Everything here holds for one numbering of the
// log's texts (ContestLog::Generation) and one own station.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "log/contest_log.h"
#include "log/contest_rules.h"
#include "log/own_station.h"

class ScoringMemo {
public:
    // Points by prefix number: [2p] on the own continent, [2p + 1] off it;
    // and per continent number, 1 when it is not the own one.
    void UpdatePoints(const ContestLog& log, const OwnStation& station);
    const int32_t* Points() const { return m_points.data(); }
    const uint8_t* OtherContinent() const { return m_otherContinent.data(); }

    // Writes a contest band's multiplier lists from the numbers of this
    // walk, in order of first sight, and keeps the numbers for the next.
    void WriteDxccList(const ContestLog& log, int bandIndex, std::vector<int32_t>& prefixes,
                       std::vector<std::string>& list);
    void WriteDistrictList(const ContestLog& log, int bandIndex, std::vector<int16_t>& districts,
                           std::vector<std::string>& list);

private:
    uint64_t m_generation = ~uint64_t{0};
    std::string m_ownPrefix, m_ownContinent;
    int32_t m_ownStationOkOm = -1;
    std::vector<int32_t> m_points;
    std::vector<uint8_t> m_otherContinent;
    // What each list held when the last walk wrote it, by number, and for
    // which numbering.
    template <typename Number>
    struct WrittenList {
        std::vector<Number> numbers;
        uint64_t generation = ~uint64_t{0};
    };
    std::array<WrittenList<int32_t>, kBandCount> m_dxcc;
    std::array<WrittenList<int16_t>, kBandCount> m_districts;
};
