// Log texts in reports: valid UTF-8 kept, anything else read as
// Windows-1252, and the output always valid UTF-8 the JSON writer takes.
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

#include "reports/json_text.h"
#include "reports/text_encoding.h"

namespace {

TEST(TextEncoding, KeepsUtf8AndReadsOtherTextsAsWindows1252) {
    struct Case {
        const char* name;
        std::string in, out;
    } cases[] = {
        {"ascii", "OK1ABC/P", "OK1ABC/P"},
        {"utf8 kept",
         "Nov\xC3\xA1\xC4\x8D"
         "ek",
         "Nov\xC3\xA1\xC4\x8D"
         "ek"},
        {"utf8 four bytes kept", "\xF0\x9F\x93\xBB", "\xF0\x9F\x93\xBB"},
        {"latin byte",
         "Nov\xE1"
         "k",
         "Nov\xC3\xA1"
         "k"},
        {"euro sign", "\x80", "\xE2\x82\xAC"},
        {"unassigned byte is its C1 control", "\x81", "\xC2\x81"},
        {"overlong slash is not utf8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"surrogate is not utf8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"cut sequence is not utf8", "ab\xE2\x82", "ab\xC3\xA2\xE2\x80\x9A"},
        {"above U+10FFFF is not utf8", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        // One stray byte makes the whole text Windows-1252, its UTF-8 pair too.
        {"mixed text read as one", "\xC3\xA1\xE1", "\xC3\x83\xC2\xA1\xC3\xA1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.out, ToUtf8(c.in));
        EXPECT_TRUE(IsValidUtf8(ToUtf8(c.in)));
    }
}

// Every byte from 128 up, alone and all in one text, against the C
// library's own Windows-1252 table; the JSON writer, which throws on
// invalid UTF-8, takes each.
TEST(TextEncoding, EveryHighByteAgreesWithTheCLibrary) {
    iconv_t cd = iconv_open("UTF-8", "WINDOWS-1252");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string all;
    for (int b = 128; b < 256; ++b) {
        SCOPED_TRACE(b);
        char in[1] = {static_cast<char>(b)};
        char out[8] = {};
        char* inp = in;
        char* outp = out;
        size_t inLeft = 1, outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        bool known = iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<size_t>(-1);
        std::string expected = known ? std::string(out, outp) : "\xC2" + std::string(1, static_cast<char>(b));
        EXPECT_EQ(expected, ToUtf8(std::string(1, static_cast<char>(b))));
        EXPECT_NO_THROW(DumpJson(JsonText(std::string(1, static_cast<char>(b)))));
        all += static_cast<char>(b);
    }
    iconv_close(cd);
    std::string dumped = DumpJson(JsonText("OK1ABC " + all));
    EXPECT_TRUE(IsValidUtf8(dumped));
    EXPECT_EQ(ToUtf8("OK1ABC " + all), Json::parse(dumped).get<std::string>());
}

}  // namespace
