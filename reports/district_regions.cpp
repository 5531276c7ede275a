/*
 * Describes the two district windows as runs of indices and lists the districts of a run that are
 * not yet worked. Regions turns a list of region sizes into start indices by a running sum,
 * DistrictWindows keeps the finished table, and MissingDistricts walks one run against a set that
 * uses the same indices.
 */
#include "reports/district_regions.h"

namespace {
// Region by region as the windows lay out their boxes; the codes of each
// region follow each other in g_DistrictCodes, so a run describes it.
std::vector<DistrictRegion> Regions(int first, std::initializer_list<std::pair<const char*, int>> runs) {
    std::vector<DistrictRegion> regions;
    for (const auto& [label, count] : runs) {
        regions.push_back({label, first, count});
        // With first at f, Praha covers f to f + 9 and Central Bohemia starts at f + 10. A changed
        // count therefore shifts the regions after it in that window.
        first += count;
    }
    return regions;
}
}  // namespace

const std::vector<DistrictWindowLayout>& DistrictWindows() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The counts add up to 86 for OK/OL and 79 for OM, and must equal the size of each wall.
    static const std::vector<DistrictWindowLayout> windows{
        {"OK/OL Districts", OkOlWall(),
         Regions(OkOlWall().firstDistrict, {{"Praha", 10},
                                            {"Central Bohemia", 12},
                                            {"Southern Bohemia", 8},
                                            {"Western Bohemia", 10},
                                            {"Northern Bohemia", 10},
                                            {"Eastern Bohemia", 11},
                                            {"Southern Moravia", 14},
                                            {"Northern Moravia", 11}})},
        {"OM Districts", OmWall(),
         Regions(OmWall().firstDistrict, {{"Bratislava, prefix OM1", 8},
                                          {"Trnava, prefix OM2", 7},
                                          {"Trencin, prefix OM4", 9},
                                          {"Nitra, prefix OM5", 7},
                                          {"Zilina, prefix OM6", 11},
                                          {"Banska Bystrica, prefix OM7", 13},
                                          {"Kosice, prefix OM8", 11},
                                          {"Presov, prefix OM0", 13}})},
    };
    return windows;
}

std::vector<std::string_view> MissingDistricts(const DistrictRegion& region, const DistrictSet& worked) {
    std::vector<std::string_view> missing;
    for (int d = region.firstDistrict; d < region.firstDistrict + region.count; ++d) {
        if (!worked.test(static_cast<size_t>(d))) missing.push_back(DistrictCode(d));
    }
    return missing;
}
