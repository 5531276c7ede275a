// The two district windows as the reports draw them: each window's wall of
// districts split into its regions, under the labels the windows show.
#pragma once

#include <string_view>
#include <vector>

#include "live/district_walls.h"
#include "log/district_codes.h"

struct DistrictRegion {
    const char* label;  // as the window shows it above the region's boxes
    int firstDistrict;  // index in g_DistrictCodes
    int count;
};

struct DistrictWindowLayout {
    const char* title;  // the window's caption
    const DistrictWall& wall;
    std::vector<DistrictRegion> regions;  // in the window's order, covering its wall
};

// The OK/OL window, then the OM window.
const std::vector<DistrictWindowLayout>& DistrictWindows();

// The districts of a region that the set lacks, in the window's order.
std::vector<std::string_view> MissingDistricts(const DistrictRegion& region, const DistrictSet& worked);
