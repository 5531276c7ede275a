#include "readers/adif_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "readers/log_reader.h"

namespace {

TEST(AdifReader, ReadsARecordWithTheHostsFields) {
    LogFile log = ReadAdif(
        "Exported log\n<ADIF_VER:5>3.1.4 <PROGRAMID:4>test <EOH>\n"
        "<CALL:6>OK1XYZ <QSO_DATE:8>20241214 <TIME_ON:6>120530 <FREQ:8>3.712345 <MODE:3>SSB <SUBMODE:3>LSB "
        "<RST_SENT:2>59 <RST_RCVD:2>57 <STX:1>7 <SRX_STRING:3>apa <STATION_CALLSIGN:6>DL1ABC <EOR>\n");
    EXPECT_EQ(LogFormat::Adif, log.format);
    EXPECT_TRUE(log.problems.empty());
    EXPECT_EQ("test", log.HeaderValue("PROGRAMID"));
    ASSERT_EQ(1u, log.qsos.size());
    const LoggedQso& q = log.qsos[0];
    EXPECT_EQ(3, q.line);
    EXPECT_EQ("OK1XYZ", q.call);
    EXPECT_EQ("DL1ABC", q.ownCall);
    EXPECT_EQ("2024-12-14 12:05:30", q.time.Format("%Y-%m-%d %H:%M:%S"));
    EXPECT_EQ(3712345u, q.freqHz);
    EXPECT_EQ("SSB", q.mode);
    EXPECT_EQ("59", q.rstSent);
    EXPECT_EQ("57", q.rstRcvd);
    EXPECT_EQ("7", q.exchSent);
    EXPECT_EQ("apa", q.exchRcvd);  // as logged: the intake normalises districts
}

// Oddities of real files; each text holds one QSO with OM3XY.
TEST(AdifReader, FieldsInAnyOrderCaseAndLayout) {
    struct Case {
        const char* name;
        const char* text;
        unsigned int hz = 14250000;
    } cases[] = {
        {"no header, lower case, other order",
         "<mode:3>SSB<srx:2>12<freq:6>14.250<time_on:4>1200<qso_date:8>20241214<call:5>OM3XY<eor>"},
        {"type indicators", "<EOH><CALL:5:S>OM3XY<QSO_DATE:8:D>20241214<TIME_ON:4:T>1200<FREQ:6:N>14.250"
                            "<MODE:3>SSB<SRX:2:N>12<EOR>"},
        {"CR line ends, fields on several lines",
         "header\r<EOH>\r<CALL:5>OM3XY\r<QSO_DATE:8>20241214\r<TIME_ON:4>1200\r<FREQ:6>14.250\r<MODE:3>SSB\r<SRX:2>12\r<EOR>\r"},
        {"old mode USB, band only, SRX_STRING beats SRX",
         "<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1200<BAND:3>20M<MODE:3>USB<SRX:1>9<SRX_STRING:2>12<EOR>", 14000000},
        {"header beginning with a tag", "<ADIF_VER:5>3.1.4\n<PROGRAMID:4>test<EOH>\n<CALL:5>OM3XY<QSO_DATE:8>20241214"
                                        "<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB<SRX:2>12<EOR>\n"},
        {"text between fields", "<EOH>\n<CALL:5>OM3XY junk <QSO_DATE:8>20241214 <TIME_ON:4>1200 <FREQ:6>14.250 "
                                "<MODE:3>SSB <SRX:2>12 <COMMENT:0> <EOR>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogFile log = ReadLog(c.text);
        EXPECT_EQ(LogFormat::Adif, log.format);
        EXPECT_TRUE(log.problems.empty()) << log.problems[0].reason;
        ASSERT_EQ(1u, log.qsos.size());
        EXPECT_EQ("OM3XY", log.qsos[0].call);
        EXPECT_EQ("SSB", log.qsos[0].mode);
        EXPECT_EQ("12", log.qsos[0].exchRcvd);
        EXPECT_EQ(c.hz, log.qsos[0].freqHz);
        EXPECT_EQ("", log.HeaderValue("CALL"));
    }
}

TEST(AdifReader, LengthsCountBytes) {
    // The comment holds a '<', a line break and a two-byte character: the
    // length, not the look of the text, decides where the data ends.
    std::string comment = "a<b>\nč";  // 7 bytes
    LogFile log = ReadAdif("<CALL:5>OM3XY<COMMENT:7>" + comment +
                           "<QSO_DATE:8>20241214<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB<SRX:2>12<EOR>\n"
                           "<CALL:6>OK1ABC<QSO_DATE:8>20241214<TIME_ON:4>1201<FREQ:6>14.250<MODE:3>SSB<SRX:3>APA<EOR>");
    EXPECT_TRUE(log.problems.empty());
    ASSERT_EQ(2u, log.qsos.size());
    EXPECT_EQ("12", log.qsos[0].exchRcvd);
    EXPECT_EQ(3, log.qsos[1].line);  // the comment's line break counts
}

TEST(AdifReader, DamagedRecordsAreReportedWithTheirLine) {
    LogFile log = ReadAdif(
        "<EOH>\n"
        "<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB<SRX:2>12<EOR>\n"
        "<QSO_DATE:8>20241214<TIME_ON:4>1201<FREQ:6>14.250<MODE:3>SSB<EOR>\n"
        "<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1202<MODE:3>SSB<EOR>\n"
        "<CALL:5>OM3XY<QSO_DATE:8>20241314<TIME_ON:4>1203<FREQ:6>14.250<MODE:3>SSB<EOR>\n"
        "<CALL:5>OM3XY<QSO_DATE:x>20241214<TIME_ON:4>1204<FREQ:6>14.250<MODE:3>SSB<EOR>\n"
        "<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1205<FREQ:5>14,25<MODE:3>SSB<EOR>\n"
        "<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1206<FREQ:6>14.250<MODE:3>SSB<SRX:2>13<EOR>"
        "<CALL:6>OK1ABC<QSO_DATE:8>20241214<TIME_ON:4>1207<FREQ:6>14.250<MODE:3>SSB<SRX:3>APA<EOR>\n"
        "<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1208<FREQ:99>14.250<EOR>\n");
    std::vector<int> good;
    for (const LoggedQso& q : log.qsos) good.push_back(q.line);
    EXPECT_EQ((std::vector<int>{2, 8, 8}), good);  // a record right after <EOR> on the same line
    std::vector<int> bad;
    for (const LogProblem& p : log.problems) bad.push_back(p.line);
    EXPECT_EQ((std::vector<int>{3, 4, 5, 6, 7, 9}), bad);
}

TEST(AdifReader, ALastRecordWithoutEorStillCountsAndIsNoted) {
    LogFile complete = ReadAdif("<EOH>\n<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB<SRX:2>12");
    EXPECT_EQ(1u, complete.qsos.size());
    EXPECT_TRUE(complete.problems.empty());
    ASSERT_EQ(1u, complete.incomplete.size());
    EXPECT_EQ(2, complete.incomplete[0].line);
    EXPECT_NE(std::string::npos, complete.incomplete[0].reason.find("<EOR>"));
    LogFile cut = ReadAdif("<CALL:5>OM3XY<QSO_DATE:8>20241214<EOR><CALL:5>OK1XX<QSO_DATE:8>2024");
    EXPECT_TRUE(cut.qsos.empty());
    EXPECT_EQ(2u, cut.problems.size());
    EXPECT_EQ(1u, cut.incomplete.size());
    LogFile closed = ReadAdif("<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB<EOR>\n");
    EXPECT_TRUE(closed.incomplete.empty());
}

// Files as loggers write them that lost every record or were scored wrong.
TEST(AdifReader, HeadersMarksAndExchangeFields) {
    const std::string qso = "<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB";
    struct Case {
        const char* name;
        std::string text;
        const char* rstRcvd;
        const char* exchRcvd;
        const char* rstSent = "59";
        const char* exchSent = "";
    } cases[] = {
        {"header text without <EOH>", "Log of OK1ABC\nexported 2024-12-15\n" + qso + "<SRX:3>BAA<EOR>\n", "59", "BAA"},
        {"byte order mark, no header", "\xEF\xBB\xBF" + qso + "<SRX:3>BAA<EOR>\n", "59", "BAA"},
        {"byte order mark before the header", "\xEF\xBB\xBFMy log\n<EOH>\n" + qso + "<SRX:3>BAA<EOR>\n", "59", "BAA"},
        {"report and district in SRX_STRING", qso + "<SRX_STRING:6>57 BPZ<EOR>", "57", "BPZ"},
        {"report and number in STX_STRING", qso + "<STX_STRING:7>599 017<SRX:3>BAA<EOR>", "59", "BAA", "599", "017"},
        {"RST_RCVD wins over the field's report", qso + "<RST_RCVD:2>55<SRX_STRING:6>59 BPZ<EOR>", "55", "BPZ"},
        {"a lone word stays whole", qso + "<SRX_STRING:3>017<EOR>", "59", "017"},
        {"a first word that is no report", qso + "<SRX_STRING:6>AB BPZ<EOR>", "59", "AB BPZ"},
        {"three words stay whole", qso + "<SRX_STRING:9>59 BPZ XX<EOR>", "59", "59 BPZ XX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogFile log = ReadLog(c.text);
        EXPECT_EQ(LogFormat::Adif, log.format);
        EXPECT_TRUE(log.problems.empty()) << log.problems[0].reason;
        ASSERT_EQ(1u, log.qsos.size());
        EXPECT_EQ(c.rstRcvd, log.qsos[0].rstRcvd);
        EXPECT_EQ(c.exchRcvd, log.qsos[0].exchRcvd);
        EXPECT_EQ(c.rstSent, log.qsos[0].rstSent);
        EXPECT_EQ(c.exchSent, log.qsos[0].exchSent);
    }
}

TEST(AdifReader, FrequencyInKilohertzIsRefusedWithAHint) {
    LogFile log = ReadAdif(
        "<EOH>\n"
        "<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1200<FREQ:4>3800<MODE:3>SSB<SRX:3>BAA<EOR>\n"
        "<CALL:5>OM3XZ<QSO_DATE:8>20241214<TIME_ON:4>1201<FREQ:5>14200<BAND:3>20m<MODE:3>SSB<SRX:3>BAA<EOR>\n"
        "<CALL:5>OM3XX<QSO_DATE:8>20241214<TIME_ON:4>1202<FREQ:7>144.300<MODE:3>SSB<SRX:3>BAA<EOR>\n"
        "<CALL:5>OM3XW<QSO_DATE:8>20241214<TIME_ON:4>1203<FREQ:4>1296<MODE:3>SSB<SRX:3>BAA<EOR>\n");
    ASSERT_EQ(2u, log.problems.size());
    EXPECT_EQ(2, log.problems[0].line);
    EXPECT_EQ(3, log.problems[1].line);
    for (const char* freq : {"3800", "14200"}) {  // 14200 MHz does not even fit the host's Hz
        const LogProblem& p = log.problems[freq[0] == '3' ? 0 : 1];
        EXPECT_EQ("FREQ \"" + std::string(freq) + "\" is on no band: ADIF's FREQ is in MHz (14.2 for 14200 kHz)",
                  p.reason);
    }
    ASSERT_EQ(2u, log.qsos.size());  // 2m and 23 cm are MHz as written
    EXPECT_EQ(144300000u, log.qsos[0].freqHz);
}

TEST(LogReader, TellsTheFormatsApart) {
    EXPECT_EQ(LogFormat::Cabrillo, DetectLogFormat("START-OF-LOG: 3.0\nSOAPBOX: <EOR> is ADIF\n"));
    EXPECT_EQ(LogFormat::Cabrillo, DetectLogFormat("QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001\n"));
    EXPECT_EQ(LogFormat::Adif, DetectLogFormat("  <call:5>OM3XY<eor>"));
    EXPECT_EQ(LogFormat::Adif, DetectLogFormat("My log\n<eoh>\n"));
    EXPECT_EQ(LogFormat::Adif, DetectLogFormat("\xEF\xBB\xBF<call:5>OM3XY<eor>"));
    EXPECT_EQ(LogFormat::Cabrillo, DetectLogFormat("\xEF\xBB\xBFSTART-OF-LOG: 3.0\nSOAPBOX: <EOR>\n"));
}

TEST(LogReader, AdxIsRefusedByName) {
    for (const char* text : {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ADX><HEADER></HEADER><RECORDS><RECORD>"
                             "<CALL>OM3XY</CALL></RECORD></RECORDS></ADX>\n",
                             "\xEF\xBB\xBF<?xml version=\"1.0\"?><ADX></ADX>", "<ADX>\n<RECORDS/></ADX>"}) {
        SCOPED_TRACE(text);
        LogFile log = ReadLog(text);
        EXPECT_EQ("ADX (XML) logs are not read: export ADIF or Cabrillo", log.unreadable);
        EXPECT_TRUE(log.problems.empty());
        EXPECT_TRUE(log.qsos.empty());
    }
}

}  // namespace
