// The two district windows' walls of check boxes: which box shows which
// district, and which boxes a band's worked set ticks.
#pragma once

#include <cstdint>
#include <vector>

#include "log/district_codes.h"

// A wall shows a run of g_DistrictCodes, one check box each, in that order.
struct DistrictWall {
    const int firstDistrict;  // index in g_DistrictCodes of the first box's district
    const int* const controlIds;
    const int count;

    int DistrictOfBox(int box) const { return firstDistrict + box; }
};

const DistrictWall& OkOlWall();  // the 86 Czech districts
const DistrictWall& OmWall();    // the 79 Slovak districts

// One mark per box of the wall, 1 where its district is in the worked set:
// the same boxes as comparing the codes with the worked list, whose
// entries are accepted codes, and a read per box however many are worked.
std::vector<int32_t> MarkDistricts(const DistrictWall& wall, const DistrictSet& worked);
