// The reports draw the district windows region by region: the regions must
// be the windows' own, with their labels and their boxes in their order.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "reports/district_regions.h"

namespace {

// One label of a dialog with the captions of the check boxes below it, up to the next label.
struct RcRegion {
    std::string label;
    std::vector<std::string> codes;
};

// The labels and check-box captions of one dialog of live_windows.rc.
std::vector<RcRegion> RegionsOfDialog(const std::string& rc, const std::string& dialog) {
    std::vector<RcRegion> regions;
    // The leading newline and the trailing keyword tie the match to the line that opens the
    // dialog, not to another mention of its name. An absent dialog gives an empty list.
    size_t start = rc.find("\n" + dialog + " DIALOGEX");
    if (start == std::string::npos) return regions;
    size_t end = rc.find("\nEND", start);
    std::istringstream lines(rc.substr(start, end - start));
    // The raw strings need the delimiter re: the patterns contain a parenthesis followed by a
    // quote, which would end a plain raw string early.
    const std::regex label(R"re(^\s*LTEXT\s+"([^"]*)")re"),
        box(R"re(^\s*CONTROL\s+"([^"]*)",\d+,"Button",BS_AUTOCHECKBOX)re");
    std::smatch m;
    for (std::string line; std::getline(lines, line);) {
        // A label opens a region and each later box joins the last one opened. A box before the
        // first label is skipped, as back() needs a region to exist.
        if (std::regex_search(line, m, label))
            regions.push_back({m[1], {}});
        else if (std::regex_search(line, m, box) && !regions.empty())
            regions.back().codes.push_back(m[1]);
    }
    return regions;
}

TEST(DistrictRegions, AreTheWindowsOwnRegionsInTheirOrder) {
    std::ifstream in(RESOURCES_DIR "/live_windows.rc");
    ASSERT_TRUE(in.good());
    std::stringstream rc;
    rc << in.rdbuf();
    const char* dialogs[] = {"IDD_OK_OL", "IDD_OM"};
    ASSERT_EQ(2u, DistrictWindows().size());
    // Runs on through both windows without a reset, so the second window must start at the
    // district where the first one ended, and the last region must end at kDistrictCount.
    int next = 0;
    for (size_t w = 0; w < 2; ++w) {
        const DistrictWindowLayout& window = DistrictWindows()[w];
        SCOPED_TRACE(window.title);
        std::vector<RcRegion> expected = RegionsOfDialog(rc.str(), dialogs[w]);
        ASSERT_EQ(expected.size(), window.regions.size());
        EXPECT_EQ(window.wall.firstDistrict, window.regions.front().firstDistrict);
        for (size_t r = 0; r < expected.size(); ++r) {
            const DistrictRegion& region = window.regions[r];
            SCOPED_TRACE(expected[r].label);
            EXPECT_EQ(expected[r].label, region.label);
            EXPECT_EQ(next, region.firstDistrict) << "regions must follow each other";
            std::vector<std::string> codes;
            // The codes are read at consecutive indexes from the region's first, so a swapped pair
            // fails as a missing one does.
            for (int i = 0; i < region.count; ++i) codes.emplace_back(DistrictCode(region.firstDistrict + i));
            EXPECT_EQ(expected[r].codes, codes);
            next = region.firstDistrict + region.count;
        }
        EXPECT_EQ(window.wall.firstDistrict + window.wall.count, next) << "the regions cover the wall";
    }
    EXPECT_EQ(kDistrictCount, next);
}

// The expected codes run in district order, not alphabetically: GEL comes after KEO. APA, though
// worked, must change nothing here.
TEST(DistrictRegions, MissingDistrictsAreTheUnworkedOnesInOrder) {
    const DistrictRegion& kosice = DistrictWindows()[1].regions[6];
    DistrictSet worked;
    worked.set(static_cast<size_t>(DistrictIndexOf("KEA")));
    worked.set(static_cast<size_t>(DistrictIndexOf("TRE")));
    worked.set(static_cast<size_t>(DistrictIndexOf("APA")));  // another region's
    std::vector<std::string_view> expected{"KEB", "KEC", "KED", "KEO", "GEL", "MIC", "ROZ", "SOB", "SNV"};
    EXPECT_EQ(expected, MissingDistricts(kosice, worked));
}

}  // namespace
