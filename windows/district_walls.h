// The two district windows' walls of check boxes: which box shows which
// district code, and which boxes a band's worked list ticks.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct DistrictBox {
    const char* code;
    int controlId;
};

class DistrictWall {
public:
    DistrictWall(const DistrictBox* boxes, int count);

    // The index of the code's box, or -1 for a code the wall does not show.
    int BoxOf(const std::string& code) const;

    const DistrictBox* const boxes;
    const int count;

private:
    // Built once: marking costs one look-up per worked entry instead of a
    // comparison with every box.
    std::unordered_map<std::string, int> m_boxOfCode;
};

const DistrictWall& OkOlWall();  // the 86 Czech districts
const DistrictWall& OmWall();    // the 79 Slovak districts

// One mark per box of the wall, 1 where the code equals an entry of the
// worked list exactly (the intake stores codes upper-cased and trimmed).
std::vector<int32_t> MarkDistricts(const DistrictWall& wall, const std::vector<std::string>& worked);
