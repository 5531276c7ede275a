// The two district windows' walls of check boxes: which box shows which
// district code, and which boxes a band's worked list ticks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "log/district_codes.h"

struct DistrictBox {
    const char* code;
    int controlId;
};

class DistrictWall {
public:
    DistrictWall(const DistrictBox* boxes, int count);

    // The index in g_DistrictCodes of the district a box shows.
    int DistrictOfBox(int box) const { return m_districtOfBox[static_cast<size_t>(box)]; }

    const DistrictBox* const boxes;
    const int count;

private:
    std::vector<int16_t> m_districtOfBox;  // -1 for a box of no accepted code
};

const DistrictWall& OkOlWall();  // the 86 Czech districts
const DistrictWall& OmWall();    // the 79 Slovak districts

// One mark per box of the wall, 1 where its district is in the worked set:
// the same boxes as comparing the codes with the worked list, whose
// entries are accepted codes, and a read per box however many are worked.
std::vector<int32_t> MarkDistricts(const DistrictWall& wall, const DistrictSet& worked);
