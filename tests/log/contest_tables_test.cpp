/*
 * Pins the contest's fixed tables: the band and mode texts accepted, the index of each band, and
 * the district codes with their order. The codes are spelled out here a second time, so a change
 * to the table alone fails. Letter case is ignored when a band or mode is accepted, but counts for
 * the band index and the district lookup.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "log/contest_rules.h"
#include "log/district_codes.h"

namespace {

TEST(ContestRules, ContainsIgnoresLetterCaseOnly) {
    const CContestRules bands = MakeValidBands();
    const CContestRules modes = MakeValidModes();
    const struct {
        // Refers to one of the two lists above, which must outlive the table of cases.
        const CContestRules& rules;
        const char* text;
        bool expected;
    } cases[] = {
        {bands, "160m", true},  {bands, "160M", true},  {bands, "10m", true},  {bands, "160 m", false},
        {bands, " 20m", false}, {bands, "20m ", false}, {bands, "30m", false}, {bands, "", false},
        {bands, "2", false},    {modes, "SSB", true},   {modes, "ssb", true},  {modes, "CW", false},
        {modes, "SSB ", false}, {modes, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.rules.Contains(c.text), c.expected);
    }
}

// 10M gets no index although Contains accepts it, so an accepted band may still give -1.
TEST(ContestRules, BandOrderIsTheIndexOrder) {
    EXPECT_EQ(MakeValidBands().Items(), (std::vector<std::string>{"160m", "80m", "40m", "20m", "15m", "10m"}));
    EXPECT_EQ(ContestBandIndex("160m"), 0);
    EXPECT_EQ(ContestBandIndex("10m"), 5);
    EXPECT_EQ(ContestBandIndex("10M"), -1);
}

// The contest rules list the codes in this order, Czech first.
const char kOkCodes[] =
    "APA APB APC APD APE APF APG APH API APJ BBE BBN BKD BKO BKH BMB BME BNY BPB BPV BPZ BRA CBU CCK CJH CPE CPI "
    "CPR CST CTA DDO DCH DKL DKV DPJ DPM DPS DRO DSO DTA ECH ECL EDE EJA ELI ELO ELT EMO ETE EUL FCR FJI FHB FHK "
    "FNA FPA FRK FSE FSV FTR FUO GBL GBM GBR GBV GJI GHO GKR GPR GTR GUH GYV GZL GZN GZS HBR HFM HJE HKA HNJ HOL "
    "HOP HOS HPR HSU HVS";
const char kOmCodes[] =
    "BAA BAB BAC BAD BAE MAL PEZ SEN DST GAL HLO PIE SEA SKA TRN BAN ILA MYJ NMV PAR PBY PRI PUC TNC KOM LVC NIT "
    "NZA SAL TOP ZMO BYT CAD DKU KNM LMI MAR NAM RUZ TTE TVR ZIL BBY BRE BST DET KRU LUC POL REV RSO VKR ZAR ZIH "
    "ZVO KEA KEB KEC KED KEO GEL MIC ROZ SOB SNV TRE BAR HUM KEZ LEV MED POP PRE SAB SLU SNI STR SVI VRT";

TEST(DistrictCodes, TableMatchesTheRulesInOrder) {
    // The blank in the middle keeps the last Czech code and the first Slovak one from being read
    // as one word.
    std::istringstream words(std::string(kOkCodes) + " " + kOmCodes);
    std::string word;
    int i = 0;
    std::set<std::string> distinct;
    while (words >> word) {
        // Stops the test before an extra word would read past the end of the table.
        ASSERT_LT(i, kDistrictCount);
        ASSERT_NE(g_DistrictCodes[i], nullptr) << "entry " << i;
        EXPECT_EQ(g_DistrictCodes[i], word) << "entry " << i;
        distinct.insert(word);
        ++i;
    }
    EXPECT_EQ(i, 165);
    EXPECT_EQ(kOkDistrictCount, 86);
    EXPECT_EQ(kOmDistrictCount, 79);
    // As many distinct codes as words means that no code is listed twice.
    EXPECT_EQ(distinct.size(), 165u);
    // The Czech codes take indexes 0 to 85 and the Slovak ones start at 86, so the count doubles
    // as the boundary.
    EXPECT_STREQ(g_DistrictCodes[kOkDistrictCount - 1], "HVS");
    EXPECT_STREQ(g_DistrictCodes[kOkDistrictCount], "BAA");
}

TEST(DistrictCodes, LookupIsExact) {
    for (const char* code : g_DistrictCodes) EXPECT_TRUE(IsDistrictCode(code)) << code;
    // XYZ has the form of a code but is not in the table.
    for (const char* text : {"apa", "Apa", " APA", "APA ", "AP", "APAA", "", "XYZ"}) {
        EXPECT_FALSE(IsDistrictCode(text)) << text;
    }
}

}  // namespace
