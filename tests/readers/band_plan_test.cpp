#include "readers/band_plan.h"

#include <gtest/gtest.h>

namespace {

TEST(BandPlan, ContestBandEdgesBelongToTheBand) {
    struct Case {
        uint64_t hz;
        const char* band;
        // clang-format off
    } cases[] = {
        {1799999, "1799kHz"}, {1800000, "160m"}, {2000000, "160m"}, {2000001, "2000kHz"},
        {3499999, "3499kHz"}, {3500000, "80m"},  {4000000, "80m"},  {4000001, "4000kHz"},
        {7000000, "40m"},     {7300000, "40m"},  {7300001, "7300kHz"},
        {14000000, "20m"},    {14350000, "20m"}, {14350001, "14350kHz"},
        {21000000, "15m"},    {21450000, "15m"}, {21450001, "21450kHz"},
        {28000000, "10m"},    {29700000, "10m"}, {29700001, "29700kHz"},
        // Other amateur bands keep their names so the intake rejects them by name.
        {10100000, "30m"},    {10150000, "30m"}, {18130000, "17m"}, {144300000, "2m"},
        {0, "0kHz"},          {4294967295u, "4294967kHz"},
        // The microwave bands, whose Hz no longer fit 32 bits, to the plan's top.
        {2400000000u, "13cm"}, {10368000000, "3cm"}, {24048000000, "1.25cm"},
        {7500000000000, "submm"}, {7500000000001, "7500000000kHz"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        EXPECT_EQ(c.band, BandForFrequency(c.hz));
    }
}

TEST(BandPlan, LowerEdgeOfANamedBand) {
    EXPECT_EQ(14000000u, BandLowerEdgeHz("20m"));
    EXPECT_EQ(1800000u, BandLowerEdgeHz("160M"));
    EXPECT_EQ(10100000u, BandLowerEdgeHz(" 30m "));
    EXPECT_EQ(10000000000u, BandLowerEdgeHz("3CM"));
    EXPECT_EQ(0u, BandLowerEdgeHz("20"));
    EXPECT_EQ(0u, BandLowerEdgeHz(""));
}

}  // namespace
