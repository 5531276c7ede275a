// CSV fields as RFC 4180 quotes them, in UTF-8.
#include <gtest/gtest.h>

#include "reports/csv_table.h"

namespace {

TEST(CsvField, QuotesWhatWouldBreakTheRecord) {
    struct Case {
        const char* name;
        std::string in, out;
    } cases[] = {
        {"plain", "OK1ABC", "OK1ABC"},
        {"empty", "", ""},
        {"comma", "Bosnia, Herzegovina", "\"Bosnia, Herzegovina\""},
        {"quote doubled", "the \"big\" gun", "\"the \"\"big\"\" gun\""},
        {"line break", "a\r\nb", "\"a\r\nb\""},
        {"leading blank kept", " 59", "\" 59\""},
        {"windows-1252 byte", "\xE1", "\xC3\xA1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.out, CsvField(c.in));
    }
}

}  // namespace
