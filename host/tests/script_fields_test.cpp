/*
 * Tests field splitting, unescaping and printing: a table of lines with their expected fields or a
 * refusal, the limit on fields per line, and a round trip of all 256 byte values through
 * EscapeField and UnescapeField.
 */
#include "host/script_fields.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* name;
    std::string line;
    std::vector<std::string> texts;  // expected fields; "<null>" for \N
    bool ok = true;
};

// Folds the null flag into the text, so one vector comparison checks both.
std::vector<std::string> Shown(const std::vector<ScriptField>& fields) {
    std::vector<std::string> out;
    for (const ScriptField& f : fields) out.push_back(f.isNull ? "<null>" : f.text);
    return out;
}

TEST(SplitScriptLine, FieldsAndEscapes) {
    // The C++ literals double each backslash: "\\x41" is the four script characters \x41. The row
    // with a zero byte gives its length, 3, because a plain literal would end at the zero. Texts
    // of refused rows are not compared.
    const SplitCase cases[] = {
        {"plain", "add\tOK1ABC", {"add", "OK1ABC"}},
        {"empty fields keep their place", "a\t\tb\t", {"a", "", "b", ""}},
        {"blanks are part of a field", " apa \t", {" apa ", ""}},
        {"escapes", "\\t\\r\\n\\\\", {"\t\r\n\\"}},
        {"hex bytes, any case", "\\x41\\xe1\\xFF", {"A\xE1\xFF"}},
        {"a hex zero stays in the text", "a\\x00b", {std::string("a\0b", 3)}},
        {"exactly \\N is null", "x\t\\N", {"x", "<null>"}},
        {"an escaped backslash before N is text", "\\\\N", {"\\N"}},
        {"\\N inside a field", "a\\N", {}, false},
        {"backslash at the end", "abc\\", {}, false},
        {"unknown escape", "\\q", {}, false},
        {"one hex digit", "\\x4", {}, false},
        {"no hex digit", "\\xG1", {}, false},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ScriptField> fields;
        std::string error;
        ASSERT_EQ(SplitScriptLine(c.line, fields, error), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(Shown(fields), c.texts);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(SplitScriptLine, FieldCountIsBounded) {
    // 63 TABs separate 64 empty fields, exactly the limit; one more TAB makes 65.
    std::string line(kMaxScriptFields - 1, '\t');
    std::vector<ScriptField> fields;
    std::string error;
    ASSERT_TRUE(SplitScriptLine(line, fields, error));
    EXPECT_EQ(fields.size(), kMaxScriptFields);
    EXPECT_FALSE(SplitScriptLine(line + '\t', fields, error));
}

TEST(EscapeField, EveryByteReadsBackAsItself) {
    std::string all;
    // The counter is an int because a char could never reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::string printed = EscapeField(all);
    for (char c : printed) {
        ASSERT_TRUE(c >= 0x20 && c < 0x7F) << "unprintable byte " << int(static_cast<unsigned char>(c));
    }
    ScriptField back;
    std::string error;
    ASSERT_TRUE(UnescapeField(printed, back, error)) << error;
    EXPECT_EQ(back.text, all);
    EXPECT_EQ(EscapeField("\\N"), "\\\\N");  // never mistaken for null
    EXPECT_EQ(EscapeText(nullptr), "\\N");
}

}  // namespace
