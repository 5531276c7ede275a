// DXCC entities worked on some band but not on another.
#include <gtest/gtest.h>

#include "reports/dxcc_gaps.h"

namespace {

TEST(DxccGaps, EachBandLacksWhatTheOthersWorked) {
    BandLists worked{};
    worked[1] = {"DL", "OK", ""};   // 80m, with a /MM station (no country)
    worked[3] = {"OK", "K", "JA"};  // 20m
    worked[4] = {"K"};              // 15m
    const BandLists missing = DxccMissingByBand(worked);
    const std::vector<std::string> none;
    struct Case {
        int band;
        std::vector<std::string> missing;
    } cases[] = {
        {0, {"DL", "OK", "K", "JA"}},  // 160m, not worked: everything, in band order, once
        {1, {"K", "JA"}},
        {3, {"DL"}},
        {4, {"DL", "OK", "JA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        EXPECT_EQ(c.missing, missing[static_cast<size_t>(c.band)]);
    }
}

}  // namespace
