#include "base/text.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseAtoi, BehavesLikeTheCLibrary) {
    const struct {
        const char* text;
        int expected;
        // clang-format off
    } cases[] = {
        {"25", 25},          {" 25x", 25},       {"\t\r\n 7", 7},   {"-12", -12},     {"+3", 3},
        {"", 0},             {"abc", 0},         {"x25", 0},        {"- 5", 0},       {"+", 0},
        {"2147483647", 2147483647},              {"2147483648", 2147483647},          {"99999999999999999999", 2147483647},
        {"-2147483648", -2147483647 - 1},        {"-99999999999999999999", -2147483647 - 1},
        {"\xB2" "5", 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseAtoi(c.text), c.expected);
    }
}

TEST(TrimWhiteSpace, DropsOnlyOuterWhiteSpace) {
    EXPECT_EQ(TrimWhiteSpace(" apa "), "apa");
    EXPECT_EQ(TrimWhiteSpace("\t\r\n\v\f a b \f\v\n\r\t"), "a b");
    EXPECT_EQ(TrimWhiteSpace("   "), "");
    EXPECT_EQ(TrimWhiteSpace(""), "");
    // Bytes of the upper half are text in the host's code page, not blanks.
    EXPECT_EQ(TrimWhiteSpace("\xA0x\xA0"), "\xA0x\xA0");
}

TEST(EqualsIgnoreCase, FoldsAsciiLettersOnly) {
    EXPECT_TRUE(EqualsIgnoreCase("160M", "160m"));
    EXPECT_TRUE(EqualsIgnoreCase("ssb", "SSB"));
    EXPECT_TRUE(EqualsIgnoreCase("", ""));
    EXPECT_FALSE(EqualsIgnoreCase("160 m", "160m"));
    EXPECT_FALSE(EqualsIgnoreCase("SSB", "SSB "));
    EXPECT_FALSE(EqualsIgnoreCase("@", "`"));  // neighbours of the letters differ by the case bit
    EXPECT_FALSE(EqualsIgnoreCase("\xE8", "\xC8"));
    EXPECT_EQ(ToUpperAscii("ok1abc/p \xE8"), "OK1ABC/P \xE8");
}

}  // namespace
