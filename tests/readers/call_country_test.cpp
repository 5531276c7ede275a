// Which country a call is in, as contesters sign: calls with a location
// before or after them, words after them that name no location, cty.dat's
// exact entries, and its WAE countries.
#include "readers/cty_database.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Countries in the shape of Debian's cty.dat, chosen so that the words
// contesters put after a call are also prefixes here: M (England), B
// (China), LH and LG (Norway), EM (Ukraine), MM (Scotland), YO (Romania).
const char kCty[] =
    "Czech Republic:           15:  28:  EU:   50.00:   -16.00:    -1.0:  OK:\n"
    "    OK,OL,=OK9DX{AF};\n"
    "Slovak Republic:          15:  28:  EU:   49.00:   -20.00:    -1.0:  OM:\n"
    "    OM;\n"
    "Fed. Rep. of Germany:     14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\n"
    "    DA,DB,DC,DD,DF,DG,DH,DJ,DK,DL,DM,DN,DO,DP,DQ,DR;\n"
    "Romania:                  20:  28:  EU:   45.78:   -24.70:    -2.0:  YO:\n"
    "    YO,YP,YQ,YR;\n"
    "Norway:                   14:  18:  EU:   61.00:    -9.00:    -1.0:  LA:\n"
    "    LA,LB,LC,LD,LE,LF,LG,LH,LI,LJ,LK,LL,LM,LN;\n"
    "Ukraine:                  16:  29:  EU:   50.00:   -30.00:    -2.0:  UR:\n"
    "    EM,EN,EO,U5,UR,US,UT,UU,UV,UW,UX,UY,UZ;\n"
    "Asiatic Turkey:           20:  39:  AS:   39.18:   -35.65:    -2.0:  TA:\n"
    "    TA,TB,TC,YM;\n"
    "European Turkey:          20:  39:  EU:   41.02:   -28.97:    -2.0:  *TA1:\n"
    "    TA1,TB1,TC1,YM1;\n"
    "Italy:                    15:  28:  EU:   42.82:   -12.58:    -1.0:  I:\n"
    "    I;\n"
    "Sicily:                   15:  28:  EU:   37.50:   -14.00:    -1.0:  *IT9:\n"
    "    IT9,IW9(15)[28];\n"
    "African Italy:            33:  37:  AF:   35.67:   -12.67:    -1.0:  *IG9:\n"
    "    IG9,IH9;\n"
    "Austria:                  15:  28:  EU:   47.33:   -13.33:    -1.0:  OE:\n"
    "    OE;\n"
    "Vienna Intl Ctr:          15:  28:  EU:   48.20:   -16.30:    -1.0:  *4U1V:\n"
    "    =4U0R,=4U1VIC;\n"
    "Scotland:                 14:  27:  EU:   56.82:     4.18:     0.0:  GM:\n"
    "    2A,2M,GM,GS,MA,MM,MS;\n"
    "Shetland Islands:         14:  27:  EU:   60.50:     1.50:     0.0:  *GM/s:\n"
    "    =GM3ZET,=GB2ELH/LH;\n"
    "Svalbard:                 40:  18:  EU:   78.00:   -16.00:    -1.0:  JW:\n"
    "    JW;\n"
    "Bear Island:              40:  18:  EU:   74.43:   -19.08:    -1.0:  *JW/b:\n"
    "    =JW/LB2PG,=JW0BEA;\n"
    "England:                  14:  27:  EU:   52.77:     1.47:     0.0:  G:\n"
    "    2E,G,M,=G0IBN/LH;\n"
    "China:                    24:  44:  AS:   36.00:  -102.00:    -8.0:  BY:\n"
    "    B,BA,BY;\n"
    "France:                   14:  27:  EU:   46.00:    -2.00:    -1.0:  F:\n"
    "    F;\n"
    "Canary Islands:           33:  36:  AF:   28.32:    15.85:     0.0:  EA8:\n"
    "    EA8,EH8;\n"
    "Spain:                    14:  37:  EU:   40.37:     4.88:    -1.0:  EA:\n"
    "    EA,EH;\n"
    "Liechtenstein:            14:  28:  EU:   47.13:    -9.57:    -1.0:  HB0:\n"
    "    HB0;\n"
    "Switzerland:              14:  28:  EU:   46.87:    -8.12:    -1.0:  HB:\n"
    "    HB;\n"
    "Dominican Republic:       08:  11:  NA:   19.13:    70.68:     4.0:  HI:\n"
    "    HI;\n"
    "European Russia:          16:  29:  EU:   53.65:   -41.37:    -4.0:  UA:\n"
    "    R,U,UA;\n"
    "Asiatic Russia:           17:  30:  AS:   55.88:   -84.08:    -7.0:  UA9:\n"
    "    UA9,UA0,R9{AS},R0{AS};\n"
    "Hawaii:                   31:  61:  OC:   21.12:   157.48:    10.0:  KH6:\n"
    "    AH6,KH6,KH7;\n"
    "Alaska:                   01:  01:  NA:   61.40:   148.87:     8.0:  KL7:\n"
    "    AL,KL,NL,WL;\n"
    "Canada:                   05:  09:  NA:   44.35:    78.75:     5.0:  VE:\n"
    "    VA,VE,=VER20230502;\n"
    "United States:            05:  08:  NA:   37.53:    91.67:     5.0:  K:\n"
    "    AA,K,N,W,\n"
    "    =W1AW/KH6;\n";

class CallCountries : public ::testing::Test {
protected:
    void SetUp() override {
        std::istringstream in(kCty);
        std::string error;
        ASSERT_TRUE(cty.Load(in, error)) << error;
    }
    CtyDatabase cty;
};

TEST_F(CallCountries, AsContestersSign) {
    struct Case {
        const char* call;
        const char* prefix;
        const char* continent;
        // clang-format off
    } cases[] = {
        // Plain calls: the longest prefix.
        {"OK1ABC", "OK", "EU"}, {"OL5Y", "OK", "EU"}, {"OM3ABC", "OM", "EU"}, {"DL1ABC", "DL", "EU"},
        {"YO3ABC", "YO", "EU"}, {"LA1ABC", "LA", "EU"}, {"UR5ABC", "UR", "EU"}, {"TA2ABC", "TA", "AS"},
        {"GM3ABC", "GM", "EU"}, {"MM0ABC", "GM", "EU"}, {"G3ABC", "G", "EU"}, {"M0ABC", "G", "EU"},
        {"2E0ABC", "G", "EU"}, {"BY1ABC", "BY", "AS"}, {"UA3ABC", "UA", "EU"}, {"UA9ABC", "UA9", "AS"},
        {"R9ABC", "UA9", "AS"}, {"W1ABC", "K", "NA"}, {"KH6ABC", "KH6", "OC"}, {"KL7ABC", "KL7", "NA"},
        {"VE3ABC", "VE", "NA"}, {"EA8ABC", "EA8", "AF"}, {"HI3ABC", "HI", "NA"}, {"ok1abc", "OK", "EU"},
        {" OK1ABC ", "OK", "EU"}, {"QQ1ABC", "", ""},
        // Words after the call that name no location, though some are prefixes.
        {"OK1ABC/YOTA", "OK", "EU"}, {"TA1ABC/LGT", "TA", "EU"}, {"IZ1ABC/EMG", "I", "EU"},
        {"OK1ABC/P", "OK", "EU"}, {"OK1ABC/M", "OK", "EU"}, {"OK1ABC/A", "OK", "EU"}, {"OK1ABC/B", "OK", "EU"},
        {"OK1ABC/QRP", "OK", "EU"}, {"OK1ABC/QRPP", "OK", "EU"}, {"OK1ABC/LH", "OK", "EU"},
        {"DL1ABC/JOTA", "DL", "EU"}, {"G0ABC/LGT", "G", "EU"}, {"OK1ABC/", "OK", "EU"},
        {"OM3ABC/P/QRP", "OM", "EU"},
        // A location after the call: a prefix as written, or a call area.
        {"DL1ABC/OK", "OK", "EU"}, {"OK1ABC/DL", "DL", "EU"}, {"OK1ABC/OM", "OM", "EU"},
        {"W1ABC/KH6", "KH6", "OC"}, {"OK1ABC/EA8", "EA8", "AF"}, {"DL1ABC/HB0", "HB0", "EU"},
        {"DL1ABC/OK/P", "OK", "EU"}, {"OK1ABC/F/QRP", "F", "EU"}, {"W1ABC/4", "K", "NA"},
        {"W1ABC/4/QRP", "K", "NA"}, {"R2ET/9", "UA9", "AS"}, {"UA9ABC/1", "UA", "EU"},
        {"UA1ABC/9", "UA9", "AS"}, {"OK1ABC/5", "OK", "EU"},
        // Maritime and aeronautical mobile: no country, even with MM a prefix.
        {"OK1ABC/MM", "", ""}, {"OK1ABC/AM", "", ""}, {"DL/OK1ABC/MM", "", ""},
        // A location before the call: its longest prefix.
        {"OK/DL1ABC", "OK", "EU"}, {"DL/OK1ABC", "DL", "EU"}, {"DL/OK1ABC/P", "DL", "EU"},
        {"KH6/W1ABC", "KH6", "OC"}, {"EA8/OK1ABC", "EA8", "AF"}, {"HI3/DL1ABC", "HI", "NA"},
        {"HB0/DL1ABC", "HB0", "EU"}, {"F/OK1ABC", "F", "EU"}, {"XX/OK1ABC", "OK", "EU"},
        // Exact entries win, also without the words after them.
        {"W1AW/KH6", "K", "NA"}, {"OK9DX", "OK", "AF"}, {"OK9DX/P", "OK", "AF"}, {"OK9DXA", "OK", "EU"},
        {"G0IBN/LH", "G", "EU"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        CallCountry got = cty.Lookup(c.call);
        EXPECT_EQ(c.prefix, got.prefix);
        EXPECT_EQ(c.continent, got.continent);
    }
}

// A WAE country counts as the DXCC entity that holds it, on its own
// continent; kept apart only when asked.
TEST_F(CallCountries, WaeCountriesAreTheirDxccEntity) {
    struct Case {
        const char* call;
        const char* dxcc;
        const char* wae;
        const char* continent;
        // clang-format off
    } cases[] = {
        {"IT9ABC", "I", "IT9", "EU"},         {"IW9XYZ", "I", "IT9", "EU"},   {"IT9/OK1ABC", "I", "IT9", "EU"},
        {"IG9ABC", "I", "IG9", "AF"},         {"TA1ABC", "TA", "TA1", "EU"},  {"4U1VIC", "OE", "4U1V", "EU"},
        {"GM3ZET", "GM", "GM/s", "EU"},       {"GB2ELH/LH", "GM", "GM/s", "EU"},
        {"JW0BEA", "JW", "JW/b", "EU"},       {"JW/LB2PG", "JW", "JW/b", "EU"}, {"IK2ABC", "I", "I", "EU"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        cty.KeepWaeCountries(false);
        EXPECT_EQ(c.dxcc, cty.Lookup(c.call).prefix);
        EXPECT_EQ(c.continent, cty.Lookup(c.call).continent);
        cty.KeepWaeCountries(true);
        EXPECT_EQ(c.wae, cty.Lookup(c.call).prefix);
        EXPECT_EQ(c.continent, cty.Lookup(c.call).continent);
    }
}

TEST_F(CallCountries, VersionEntryOfTheFile) {
    EXPECT_EQ("20230502", cty.VersionDate());
    EXPECT_EQ("VE", cty.Lookup("VER20230502").prefix);  // still an exact call of its country
}

}  // namespace
