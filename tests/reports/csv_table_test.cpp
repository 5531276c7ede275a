// CSV fields as RFC 4180 quotes them, in UTF-8, and no text a spreadsheet
// would run as a formula.
#include <gtest/gtest.h>

#include "reports/csv_table.h"

namespace {

TEST(CsvField, QuotesWhatWouldBreakTheRecordAndStartsNoFormula) {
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
        // A log's texts reach a spreadsheet: none of them may start a
        // formula there.
        {"equals", "=1+1", "'=1+1"},
        {"formula with a comma, quoted", "=HYPERLINK(\"http://x\",\"y\")",
         "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"plus", "+1-2", "'+1-2"},
        {"at", "@SUM(A1)", "'@SUM(A1)"},
        {"tab", "\t=1", "'\t=1"},
        {"carriage return, quoted", "\r=1", "\"'\r=1\""},
        {"minus then text", "-1+A1", "'-1+A1"},
        {"minus alone", "-", "'-"},
        {"negative number stays a number", "-5", "-5"},
        {"negative fraction stays a number", "-0.5", "-0.5"},
        {"equals inside", "A=B", "A=B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.out, CsvField(c.in));
    }
}

TEST(CsvField, FrequenciesInKilohertzAsLogsWriteThem) {
    struct Case {
        uint64_t hz;
        const char* khz;
    } cases[] = {
        {0, ""}, {14250000, "14250"}, {14250500, "14250.5"}, {3799999, "3799.999"}, {10368100000ull, "10368100"}};
    for (const Case& c : cases) EXPECT_EQ(c.khz, FrequencyKhz(c.hz)) << c.hz;
}

}  // namespace
