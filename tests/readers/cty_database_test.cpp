#include "readers/cty_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/readers/cty_fixture.h"

namespace {

struct LookupCase {
    const char* call;
    const char* prefix;
    const char* continent;
};

void ExpectLookups(const CtyDatabase& cty, std::initializer_list<LookupCase> cases) {
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.call);
        CallCountry got = cty.Lookup(c.call);
        EXPECT_EQ(c.prefix, got.prefix);
        EXPECT_EQ(c.continent, got.continent);
    }
}

class SmallCty : public ::testing::Test {
protected:
    void SetUp() override {
        std::istringstream in(kSmallCty);
        std::string error;
        ASSERT_TRUE(cty.Load(in, error)) << error;
    }
    CtyDatabase cty;
};

TEST_F(SmallCty, LongestPrefixExactCallsAndOverrides) {
    // clang-format off
    ExpectLookups(cty, {
        {"OK1ABC", "OK", "EU"},
        {"ok1abc", "OK", "EU"},       // as typed
        {"OL5Y", "OK", "EU"},
        {"OM3ABC", "OM", "EU"},
        {"IT9ABC", "I", "EU"},        // WAE country: its DXCC entity
        {"IW9XYZ", "I", "EU"},        // zone markers stripped from the prefix
        {"IK2ABC", "I", "EU"},
        {"R9ABC", "UA9", "AS"},       // continent override on a prefix
        {"UA9ABC", "UA9", "AS"},      // longer prefix beats UA
        {"OK9DX", "OK", "AF"},        // exact call with its own continent
        {"OK9DXA", "OK", "EU"},       // ...only for exactly that call
        {"OK9DX/P", "OK", "AF"},      // ...also when it works portable
        {"W1AW/KH6", "K", "NA"},      // exact entry beats the portable rule
        {"W1XX/KH6", "KH6", "OC"},
        {"DL/OK1XX/LH", "DL", "EU"},  // exact entry with a suffix
        {"QQ1ABC", "", ""},           // nothing matches
    });
    // clang-format on
}

TEST_F(SmallCty, PortableCalls) {
    // clang-format off
    ExpectLookups(cty, {
        {"OK1ABC/P", "OK", "EU"},
        {"OK1ABC/M", "OK", "EU"},
        {"OK1ABC/QRP", "OK", "EU"},
        {"DL/OK1ABC", "DL", "EU"},
        {"OK1ABC/DL", "DL", "EU"},
        {"DL/OK1ABC/P", "DL", "EU"},
        {"KH6/OK1ABC", "KH6", "OC"},
        {"OK1ABC/MM", "", ""},         // maritime mobile: no country
        {"OK1ABC/AM", "", ""},
        {"UA9ABC/1", "UA", "EU"},      // call area moved: European Russia
        {"UA1ABC/9", "UA9", "AS"},
        {"W1ABC/4", "K", "NA"},
        {"XX/OK1ABC", "OK", "EU"},     // a location that matches nothing
        {"OK1ABC/", "OK", "EU"},
    });
    // clang-format on
}

TEST(CtyDatabaseLoad, DamagedFilesAreRefusedWithTheLine) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    } cases[] = {
        {"header without fields", "Czech Republic: 15: 28: EU:\n    OK;\n", "line 1:"},
        {"list not closed", "Czech Republic: 15: 28: EU: 50.00: -16.00: -1.0: OK:\n    OK,OL,\n", "not closed"},
        {"empty", "", "no countries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CtyDatabase cty;
        std::istringstream in(c.text);
        std::string error;
        EXPECT_FALSE(cty.Load(in, error));
        EXPECT_NE(std::string::npos, error.find(c.error)) << error;
    }
}

// The country file the program uses by default, where it is installed.
TEST(RealCty, PrimaryPrefixesAndPortableCalls) {
    std::ifstream in("/usr/share/hamradio-files/cty.dat", std::ios::binary);
    if (!in) GTEST_SKIP() << "hamradio-files is not installed";
    CtyDatabase cty;
    std::string error;
    ASSERT_TRUE(cty.Load(in, error)) << error;
    EXPECT_GT(cty.CountryCount(), 340u);
    // clang-format off
    ExpectLookups(cty, {
        {"OK1ABC", "OK", "EU"},
        {"OL7M", "OK", "EU"},
        {"OM3ABC", "OM", "EU"},
        {"OK1ABC/P", "OK", "EU"},
        {"DL/OK1ABC", "DL", "EU"},
        {"OK1ABC/QRP", "OK", "EU"},
        {"OK1ABC/MM", "", ""},
        {"IT9ABC", "I", "EU"},
        {"TA1ABC/LGT", "TA", "EU"},
        {"OK1ABC/YOTA", "OK", "EU"},
        {"IZ1ABC/EMG", "I", "EU"},
        {"GM/OK1ABC", "GM", "EU"},
        {"KH6ABC", "KH6", "OC"},
        {"UA9ABC", "UA9", "AS"},
        {"W1AW", "K", "NA"},
        {"3D2AG/P", "3D2/r", "OC"},  // exact call of Rotuma with its suffix
        {"VP2EAA", "VP2E", "NA"},
    });
    // clang-format on
}

}  // namespace
