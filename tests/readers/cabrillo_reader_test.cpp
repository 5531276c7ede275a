/*
 * Feeds short Cabrillo texts, built in the tests, to ReadCabrillo and checks the LogFile it
 * returns. A QSO line that can be read becomes an entry in qsos with its line number, one that
 * can't becomes an entry in problems, and a missing end tag is noted in incomplete instead.
 * Reading goes on past a bad line, so both good and bad lines are checked by their numbers in the
 * text. The tests share only one sample QSO line and don't depend on their order.
 */
#include "readers/cabrillo_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The sent report 59 and the received 57 differ, as do the two exchanges, so a reader that swapped
// the two sides would fail. There is no line end here; the texts add their own.
const char kQso[] = "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 57 001";

TEST(CabrilloReader, ReadsTheHeaderAndAQsoLine) {
    LogFile log = ReadCabrillo(std::string("START-OF-LOG: 3.0\nCALLSIGN: OK1ABC\nSOAPBOX: one\nSOAPBOX: two\n") + kQso +
                               "\nEND-OF-LOG:\n");
    EXPECT_EQ(LogFormat::Cabrillo, log.format);
    EXPECT_TRUE(log.problems.empty());
    EXPECT_EQ("OK1ABC", log.HeaderValue("CALLSIGN"));
    EXPECT_EQ((std::vector<std::string>{"one", "two"}), log.HeaderValues("SOAPBOX"));
    ASSERT_EQ(1u, log.qsos.size());
    const LoggedQso& q = log.qsos[0];
    EXPECT_EQ(5, q.line);
    // The log gives kHz: 14250 times 1000 is 14250000 Hz.
    EXPECT_EQ(14250000u, q.freqHz);
    EXPECT_EQ("SSB", q.mode);
    EXPECT_EQ("2024-12-14 12:00", q.time.Format("%Y-%m-%d %H:%M"));
    EXPECT_EQ("OK1ABC", q.ownCall);
    EXPECT_EQ("DL1XYZ", q.call);
    EXPECT_EQ("59", q.rstSent);
    EXPECT_EQ("APA", q.exchSent);
    EXPECT_EQ("57", q.rstRcvd);
    EXPECT_EQ("001", q.exchRcvd);
}

// Line ends and field separators of real files; each text holds the same
// two QSOs on lines 2 and 4 (line 3 is blank or an X-QSO).
TEST(CabrilloReader, LineEndsSeparatorsAndLetterCase) {
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"LF",
         "START-OF-LOG: 3.0\nQSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001\n\n"
         "QSO: 7100 PH 2024-12-14 1300 OK1ABC 59 APA OM3XY 59 BAA\n"},
        {"CR LF",
         "START-OF-LOG: 3.0\r\nQSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001\r\n\r\n"
         "QSO: 7100 PH 2024-12-14 1300 OK1ABC 59 APA OM3XY 59 BAA\r\n"},
        {"CR",
         "START-OF-LOG: 3.0\rQSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001\r\r"
         "QSO: 7100 PH 2024-12-14 1300 OK1ABC 59 APA OM3XY 59 BAA"},
        {"tabs and runs of blanks",
         "START-OF-LOG: 3.0\n QSO:\t14250\tPH  2024-12-14   1200 OK1ABC\t59 APA  DL1XYZ 59 001 \n"
         "   \t\nQSO:  7100 PH 2024-12-14 1300  OK1ABC 59  APA    OM3XY 59  BAA\t\n"},
        {"lower-case tags and calls",
         "start-of-log: 3.0\nqso: 14250 ph 2024-12-14 1200 ok1abc 59 APA dl1xyz 59 001\n"
         "x-qso: 3500 PH 2024-12-14 1250 OK1ABC 59 APA OK2XX 59 CJH\n"
         "Qso: 7100 PH 2024-12-14 1300 OK1ABC 59 APA OM3XY 59 BAA\n"},
        {"X-QSO left out",
         "START-OF-LOG: 3.0\nQSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001\n"
         "X-QSO: 3500 PH 2024-12-14 1250 OK1ABC 59 APA OK2XX 59 CJH\n"
         "QSO: 7100 PH 2024-12-14 1300 OK1ABC 59 APA OM3XY 59 BAA\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogFile log = ReadCabrillo(c.text);
        // None of these texts has an END-OF-LOG line; that makes a log incomplete but is not a
        // problem.
        EXPECT_TRUE(log.problems.empty());
        // ASSERT, because the checks below index both entries and would read past the end of a
        // shorter vector.
        ASSERT_EQ(2u, log.qsos.size());
        EXPECT_EQ(2, log.qsos[0].line);
        EXPECT_EQ(4, log.qsos[1].line);
        EXPECT_EQ("DL1XYZ", log.qsos[0].call);
        // One text has the calls in lower case, so they must come back in capitals.
        EXPECT_EQ("OK1ABC", log.qsos[0].ownCall);
        EXPECT_EQ("SSB", log.qsos[0].mode);
        EXPECT_EQ("001", log.qsos[0].exchRcvd);
        EXPECT_EQ("OM3XY", log.qsos[1].call);
        EXPECT_EQ("BAA", log.qsos[1].exchRcvd);
        EXPECT_EQ(7100000u, log.qsos[1].freqHz);
    }
}

// Layouts that leave something out: the QSO is still read, and what is
// missing stays empty so the intake can judge it.
TEST(CabrilloReader, QsoLinesWithFieldsMissingOrAdded) {
    // A report left out comes back as 59 and an exchange left out as an empty string, so "OK1ABC
    // APA DL1XYZ 001" gives 59 APA and 59 001. The other station's call divides the sent fields
    // from the received ones. A field after the received exchange is dropped, and the second 59 in
    // the last case is the exchange, not another report.
    struct Case {
        const char* line;
        const char* rstSent;
        const char* exchSent;
        const char* call;
        const char* rstRcvd;
        const char* exchRcvd;
    } cases[] = {
        {"QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59", "59", "APA", "DL1XYZ", "59", ""},
        {"QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 DL1XYZ 59 001", "59", "", "DL1XYZ", "59", "001"},
        {"QSO: 14250 PH 2024-12-14 1200 OK1ABC APA DL1XYZ 001", "59", "APA", "DL1XYZ", "59", "001"},
        {"QSO: 14250 PH 2024-12-14 1200 OK1ABC DL1XYZ", "59", "", "DL1XYZ", "59", ""},
        {"QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001 1", "59", "APA", "DL1XYZ", "59", "001"},
        {"QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 BAA 0", "59", "APA", "DL1XYZ", "59", "BAA"},
        {"QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 001 DL1XYZ 59 59", "59", "001", "DL1XYZ", "59", "59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A bare QSO line with no header and no line end must be enough to give an entry.
        LogFile log = ReadCabrillo(c.line);
        ASSERT_EQ(1u, log.qsos.size());
        const LoggedQso& q = log.qsos[0];
        EXPECT_EQ(c.rstSent, q.rstSent);
        EXPECT_EQ(c.exchSent, q.exchSent);
        EXPECT_EQ(c.call, q.call);
        EXPECT_EQ(c.rstRcvd, q.rstRcvd);
        EXPECT_EQ(c.exchRcvd, q.exchRcvd);
    }
}

TEST(CabrilloReader, FrequenciesAndModes) {
    // A plain number is kHz and may have a fraction: 3799.9 gives 3799900 Hz. The small ones, 7
    // and 50, are bands in MHz; 7 taken as kHz would give 7000 Hz. G stands for GHz, so 1.2G gives
    // 1200000000 Hz, which still fits a 32-bit unsigned int. PH in either letter case becomes SSB,
    // while CW and FM stay as they are.
    struct Case {
        const char* freq;
        const char* mode;
        unsigned int hz;
        const char* hostMode;
    } cases[] = {
        {"14250", "PH", 14250000, "SSB"}, {"3799.9", "SSB", 3799900, "SSB"},
        {"1830", "ph", 1830000, "SSB"},   {"7", "CW", 7000000, "CW"},  // a band designator in MHz
        {"50", "FM", 50000000, "FM"},     {"1.2G", "PH", 1200000000, "SSB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freq);
        LogFile log =
            ReadCabrillo(std::string("QSO: ") + c.freq + " " + c.mode + " 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001");
        ASSERT_EQ(1u, log.qsos.size());
        EXPECT_EQ(c.hz, log.qsos[0].freqHz);
        EXPECT_EQ(c.hostMode, log.qsos[0].mode);
    }
}

TEST(CabrilloReader, UnreadableLinesAreReportedAndTheRestIsRead) {
    std::string text = std::string("START-OF-LOG: 3.0\n") + kQso +
                       "\n"
                       "this is no tag\n"
                       "QSO: LIGHT PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001\n"
                       "QSO: 14250 PH 2024-13-14 1200 OK1ABC 59 APA DL1XYZ 59 001\n"
                       "QSO: 14250 PH 2024-12-14 2460 OK1ABC 59 APA DL1XYZ 59 001\n"
                       "QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 001\n"
                       "QSO: 14250 PH 2024-12-14\n"
                       "QSO: 99999999999999999999 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001\n" +
                       kQso + "\n";
    LogFile log = ReadCabrillo(text);
    ASSERT_EQ(2u, log.qsos.size());
    EXPECT_EQ(2, log.qsos[0].line);
    EXPECT_EQ(10, log.qsos[1].line);
    // Each bad line must be reported once and in file order, so the numbers are compared as one
    // list.
    std::vector<int> lines;
    for (const LogProblem& p : log.problems) lines.push_back(p.line);
    EXPECT_EQ((std::vector<int>{3, 4, 5, 6, 7, 8, 9}), lines);
    EXPECT_NE(std::string::npos, log.problems[1].reason.find("LIGHT"));
}

TEST(CabrilloReader, ALogWithoutItsEndIsReadAndNoted) {
    // The last hex escape ends before START only because S is no hex digit; a letter from A to F
    // there would become part of it.
    LogFile cut =
        ReadCabrillo(std::string("\xEF\xBB\xBFSTART-OF-LOG: 3.0\nCALLSIGN: OK1ABC\n") + kQso + "\n" + kQso + "\n");
    EXPECT_EQ("OK1ABC", cut.HeaderValue("CALLSIGN"));  // the byte order mark is skipped
    EXPECT_EQ(2u, cut.qsos.size());
    EXPECT_TRUE(cut.problems.empty());
    ASSERT_EQ(1u, cut.incomplete.size());
    // The note carries the number of the last line, here the second QSO.
    EXPECT_EQ(4, cut.incomplete[0].line);
    EXPECT_NE(std::string::npos, cut.incomplete[0].reason.find("END-OF-LOG:"));

    // The end tag counts in lower case too.
    LogFile whole = ReadCabrillo(std::string("START-OF-LOG: 3.0\n") + kQso + "\nend-of-log:\n");
    EXPECT_TRUE(whole.incomplete.empty());
}

}  // namespace
