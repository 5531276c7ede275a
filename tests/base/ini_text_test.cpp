#include "base/ini_text.h"

#include <gtest/gtest.h>

namespace {

// A settings file as the profile functions leave it, with a second section
// that must never be touched.
const char kFile[] =
    "[Settings]\r\n"
    "Name=Jan Novak\r\n"
    "Claimed=7\r\n"
    "[Other]\r\n"
    "Claimed=99\r\n";

TEST(WithIniValue, ChangesOnlyTheKeysLine) {
    const struct {
        const char* name;
        const char* text;
        const char* key;
        const char* stored;
        const char* expected;
    } cases[] = {
        {"no file yet", "", "Claimed", "12", "[Settings]\r\nClaimed=12\r\n"},
        {"replaced in its own section", kFile, "Claimed", "12",
         "[Settings]\r\nName=Jan Novak\r\nClaimed=12\r\n[Other]\r\nClaimed=99\r\n"},
        {"key and section in another letter case keep their spelling", "[settings]\r\nCLAIMED = 7\r\n", "Claimed", "8",
         "[settings]\r\nCLAIMED=8\r\n"},
        {"new key after the section's last line, before the next section", kFile, "Start", "1",
         "[Settings]\r\nName=Jan Novak\r\nClaimed=7\r\nStart=1\r\n[Other]\r\nClaimed=99\r\n"},
        {"new key before the blank lines that end a section", "[Settings]\r\nA=1\r\n\r\n[Other]\r\n", "B", "2",
         "[Settings]\r\nA=1\r\nB=2\r\n\r\n[Other]\r\n"},
        {"new section after a last line without its line end", "[Other]\r\nX=1", "Start", "0",
         "[Other]\r\nX=1\r\n[Settings]\r\nStart=0\r\n"},
        {"lines of a text editor keep their LF ends", "[Settings]\nName=A\nClub=B\n", "Name", "C",
         "[Settings]\nName=C\nClub=B\n"},
        {"a second section of the same name is not the one", "[Settings]\r\nA=1\r\n[Settings]\r\nB=2\r\n", "B", "3",
         "[Settings]\r\nA=1\r\nB=3\r\n[Settings]\r\nB=2\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WithIniValue(c.text, "Settings", c.key, c.stored), c.expected);
        std::string stored;
        ASSERT_TRUE(FindStoredIniValue(c.expected, "Settings", c.key, stored));
        EXPECT_EQ(stored, c.stored);
    }
}

TEST(FindStoredIniValue, SeesTheStoredTextOfItsOwnSectionOnly) {
    std::string stored;
    EXPECT_TRUE(FindStoredIniValue("[Settings]\r\nName =  \"Jan\"  \r\n", "Settings", "name", stored));
    EXPECT_EQ(stored, "\"Jan\"");
    EXPECT_FALSE(FindStoredIniValue("[Other]\r\nName=Jan\r\n", "Settings", "Name", stored));
    EXPECT_FALSE(FindStoredIniValue("[Settings]\r\nNameX=Jan\r\n", "Settings", "Name", stored));
    EXPECT_FALSE(FindStoredIniValue("", "Settings", "Name", stored));
}

TEST(StoredIniValue, WrapsOnlyValuesTheProfileFunctionsWouldCut) {
    const struct {
        const char* value;
        const char* stored;
    } cases[] = {
        {"", ""},
        {"Great contest", "Great contest"},
        {"say \"hi\" twice", "say \"hi\" twice"},
        {"\"Great contest\"", "\"\"Great contest\"\""},
        {"'Great contest'", "\"'Great contest'\""},
        {"\"opened only", "\"\"opened only\""},
        {"closed only'", "\"closed only'\""},
        {" leading blank", "\" leading blank\""},
        {"trailing tab\t", "\"trailing tab\t\""},
        {" ", "\" \""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StoredIniValue(c.value), c.stored);
    }
}

}  // namespace
