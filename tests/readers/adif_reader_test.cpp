/*
 * Feeds log texts held in strings to the reader and checks the QSOs it returns and what it says
 * about the rest. A record that cannot be used goes to problems, a log that ends inside a record
 * to incomplete, and a QSO that is kept but whose frequency needed a decision to notes, with line
 * numbers to find them by. Tests that call ReadLog also cover the choice of format, while ReadAdif
 * goes straight to the ADIF reader. The last tests are about telling formats apart and refusing
 * one that is not read.
 */
#include "readers/adif_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "readers/log_reader.h"

namespace {

TEST(AdifReader, ReadsARecordWithTheHostsFields) {
    // The number after a field's name is the length of its data in bytes, so it has to be changed
    // along with the data in these texts.
    LogFile log = ReadAdif(
        "Exported log\n<ADIF_VER:5>3.1.4 <PROGRAMID:4>test <EOH>\n"
        "<CALL:6>OK1XYZ <QSO_DATE:8>20241214 <TIME_ON:6>120530 <FREQ:8>3.712345 <MODE:3>SSB <SUBMODE:3>LSB "
        "<RST_SENT:2>59 <RST_RCVD:2>57 <STX:1>7 <SRX_STRING:3>apa <STATION_CALLSIGN:6>DL1ABC <EOR>\n");
    EXPECT_EQ(LogFormat::Adif, log.format);
    EXPECT_TRUE(log.problems.empty());
    EXPECT_EQ("test", log.HeaderValue("PROGRAMID"));
    ASSERT_EQ(1u, log.qsos.size());
    const LoggedQso& q = log.qsos[0];
    // A QSO carries the line its record begins on: one line of text, one of header fields, then
    // the record.
    EXPECT_EQ(3, q.line);
    EXPECT_EQ("OK1XYZ", q.call);
    EXPECT_EQ("DL1ABC", q.ownCall);
    EXPECT_EQ("2024-12-14 12:05:30", q.time.Format("%Y-%m-%d %H:%M:%S"));
    // MHz to Hz without loss in the last digit: 3.712345 gives 3712345.
    EXPECT_EQ(3712345u, q.freqHz);
    // The mode comes from MODE; SUBMODE's LSB does not replace it.
    EXPECT_EQ("SSB", q.mode);
    EXPECT_EQ("59", q.rstSent);
    EXPECT_EQ("57", q.rstRcvd);
    // The number sent stays as written, without leading zeros added.
    EXPECT_EQ("7", q.exchSent);
    EXPECT_EQ("apa", q.exchRcvd);  // as logged: the intake normalises districts
}

// Oddities of real files; each text holds one QSO with OM3XY.
TEST(AdifReader, FieldsInAnyOrderCaseAndLayout) {
    // All cases but the one with BAND alone give FREQ 14.250, hence the default. There 20M stands
    // for the start of the band, 14000000 Hz.
    struct Case {
        const char* name;
        const char* text;
        unsigned int hz = 14250000;
    } cases[] = {
        {"no header, lower case, other order",
         "<mode:3>SSB<srx:2>12<freq:6>14.250<time_on:4>1200<qso_date:8>20241214<call:5>OM3XY<eor>"},
        {"type indicators",
         "<EOH><CALL:5:S>OM3XY<QSO_DATE:8:D>20241214<TIME_ON:4:T>1200<FREQ:6:N>14.250"
         "<MODE:3>SSB<SRX:2:N>12<EOR>"},
        {"CR line ends, fields on several lines",
         "header\r<EOH>\r<CALL:5>OM3XY\r<QSO_DATE:8>20241214\r<TIME_ON:4>1200\r<FREQ:6>14.250\r<MODE:3>SSB\r<SRX:2>"
         "12\r<EOR>\r"},
        {"old mode USB, band only, SRX_STRING beats SRX",
         "<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1200<BAND:3>20M<MODE:3>USB<SRX:1>9<SRX_STRING:2>12<EOR>",
         14000000},
        {"header beginning with a tag",
         "<ADIF_VER:5>3.1.4\n<PROGRAMID:4>test<EOH>\n<CALL:5>OM3XY<QSO_DATE:8>20241214"
         "<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB<SRX:2>12<EOR>\n"},
        {"text between fields",
         "<EOH>\n<CALL:5>OM3XY junk <QSO_DATE:8>20241214 <TIME_ON:4>1200 <FREQ:6>14.250 "
         "<MODE:3>SSB <SRX:2>12 <COMMENT:0> <EOR>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogFile log = ReadLog(c.text);
        EXPECT_EQ(LogFormat::Adif, log.format);
        // The streamed text is evaluated only when the check fails, so problems[0] is not touched
        // while the list is empty. The other checks of this form rely on the same.
        EXPECT_TRUE(log.problems.empty()) << log.problems[0].reason;
        ASSERT_EQ(1u, log.qsos.size());
        EXPECT_EQ("OM3XY", log.qsos[0].call);
        EXPECT_EQ("SSB", log.qsos[0].mode);
        EXPECT_EQ("12", log.qsos[0].exchRcvd);
        EXPECT_EQ(c.hz, log.qsos[0].freqHz);
        // The fields of a record must not be taken for header fields, least of all where the file
        // has no header.
        EXPECT_EQ("", log.HeaderValue("CALL"));
    }
}

TEST(AdifReader, LengthsCountBytes) {
    // The comment holds a '<', a line break and a two-byte character: the
    // length, not the look of the text, decides where the data ends.
    std::string comment = "a<b>\nč";  // 7 bytes
    // The comment is 7 bytes: a, <, b, >, the line break and two for the last letter. A reader
    // that looked for the next '<' would take <b> for a tag; counting lands exactly on <QSO_DATE.
    LogFile log = ReadAdif("<CALL:5>OM3XY<COMMENT:7>" + comment +
                           "<QSO_DATE:8>20241214<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB<SRX:2>12<EOR>\n"
                           "<CALL:6>OK1ABC<QSO_DATE:8>20241214<TIME_ON:4>1201<FREQ:6>14.250<MODE:3>SSB<SRX:3>APA<EOR>");
    EXPECT_TRUE(log.problems.empty());
    ASSERT_EQ(2u, log.qsos.size());
    EXPECT_EQ("12", log.qsos[0].exchRcvd);
    EXPECT_EQ(3, log.qsos[1].line);  // the comment's line break counts
}

// One bad record must not cost its neighbours: reading goes on behind each damaged one.
TEST(AdifReader, DamagedRecordsAreReportedWithTheirLine) {
    // By line: 2 is good, 3 has no call, 4 neither FREQ nor BAND, 5 a month 13, 6 a length that is
    // no number, 7 a decimal comma, 8 two good records, and 9 a length of 99 that runs past the
    // end of the text.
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
    // The text ends right after SRX's data. All the fields a QSO needs are there, so it counts,
    // and the missing <EOR> is merely noted.
    LogFile complete =
        ReadAdif("<EOH>\n<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB<SRX:2>12");
    EXPECT_EQ(1u, complete.qsos.size());
    EXPECT_TRUE(complete.problems.empty());
    ASSERT_EQ(1u, complete.incomplete.size());
    EXPECT_EQ(2, complete.incomplete[0].line);
    EXPECT_NE(std::string::npos, complete.incomplete[0].reason.find("<EOR>"));
    // Two faults of different kinds: the first record is closed but lacks time, frequency and
    // mode; the second promises 8 bytes of date and has 4. Both are problems, but only the second
    // leaves the log incomplete.
    LogFile cut = ReadAdif("<CALL:5>OM3XY<QSO_DATE:8>20241214<EOR><CALL:5>OK1XX<QSO_DATE:8>2024");
    EXPECT_TRUE(cut.qsos.empty());
    EXPECT_EQ(2u, cut.problems.size());
    EXPECT_EQ(1u, cut.incomplete.size());
    // The counterpart: a closed last record leaves nothing to note.
    LogFile closed = ReadAdif("<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB<EOR>\n");
    EXPECT_TRUE(closed.incomplete.empty());
}

// Files as loggers write them that lost every record or were scored wrong.
TEST(AdifReader, HeadersMarksAndExchangeFields) {
    // A record without reports or exchange and still open, so that a case can append its own
    // fields and the <EOR>.
    const std::string qso = "<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB";
    // The defaults are what a record without those fields gives: a report of 59 and an empty
    // exchange.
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
        // Read through ReadLog, so the byte order mark and the header without <EOH> have to pass
        // the format check as well.
        LogFile log = ReadLog(c.text);
        EXPECT_EQ(LogFormat::Adif, log.format);
        EXPECT_TRUE(log.problems.empty()) << log.problems[0].reason;
        ASSERT_EQ(1u, log.qsos.size());
        // An exchange text is split only if it is two words and the first looks like a report: "57
        // BPZ" gives 57 and BPZ, while "AB BPZ" and "59 BPZ XX" stay whole. With RST_RCVD 55 next
        // to "59 BPZ", the 59 is still taken off the exchange but 55 is kept as the report.
        EXPECT_EQ(c.rstRcvd, log.qsos[0].rstRcvd);
        EXPECT_EQ(c.exchRcvd, log.qsos[0].exchRcvd);
        EXPECT_EQ(c.rstSent, log.qsos[0].rstSent);
        EXPECT_EQ(c.exchSent, log.qsos[0].exchSent);
    }
}

// FREQ is in MHz; BAND, where the record has one, says which unit FREQ was
// written in. Each case is one record of a QSO with OM3XY.
TEST(AdifReader, FreqAndBandSettleTheFrequency) {
    const char* const kHint = "is on no band: ADIF's FREQ is in MHz (14.2 for 14200 kHz)";
    // The frequency needs 64 bits: 10 GHz is already 10000000000 Hz, above the 4294967295 that 32
    // bits hold.
    struct Case {
        const char* freq;
        const char* band;
        uint64_t hz;            // 0: the record is left out
        const char* said = "";  // the reason it is left out, or the note on it
    } cases[] = {
        {"144.300", "", 144300000},
        {"1296", "", 1296000000},
        {"", "3cm", 10000000000},
        // Microwave QSOs are read whatever their Hz need, to the band plan's top.
        {"2400.1", "13cm", 2400100000},
        {"5650", "6cm", 5650000000},
        {"10233.5", "3cm", 10233500000},
        {"24070.68", "1.25cm", 24070680000},
        {"47125.68", "6MM", 47125680000},
        {"7500000", "submm", 7500000000000},
        // Written in kHz: refused without a BAND, even where MHz would be on a band too.
        {"3800", "", 0, kHint},
        {"14200", "", 0, kHint},
        {"3500", "", 0, kHint},
        // A BAND that agrees with the MHz reading settles it.
        {"3500", "9cm", 3500000000},
        {"10120", "3cm", 10120000000},
        // A BAND that agrees with the kHz reading: the QSO is on that band, with a note.
        {"14200", "20m", 14200000,
         "FREQ \"14200\" is read in kHz, on BAND 20m (ADIF's FREQ is in MHz: 14.2 for 14200 kHz)"},
        {"3500", "80M", 3500000, "FREQ \"3500\" is read in kHz, on BAND 80M"},
        // A BAND that agrees with neither: FREQ wins, with a note.
        {"14.200", "15m", 14200000, "BAND \"15m\" and FREQ \"14.200\" disagree: the QSO is taken on FREQ's band, 20m"},
        {"14200", "40m", 14200000000, "the QSO is taken on FREQ's band, 14200000kHz"},
        {"14.2", "20", 14200000, "BAND \"20\" and FREQ \"14.2\" disagree"},
        {"99999999999999999999", "20m", 0, "FREQ \"99999999999999999999\" not readable"},
    };
    // The number 14200 shows the choices. Without a BAND it is refused. With 20m the kHz reading
    // fits, giving 14200000 Hz and a note. With 40m neither reading fits, so ADIF's MHz stands,
    // giving 14200000000 Hz and a note. By contrast 3500 with 9cm fits as MHz and needs no note.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.freq) + " " + c.band);
        std::string record = "<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1200<MODE:3>SSB<SRX:3>BAA";
        // An empty string in the table means that the field is left out altogether, not written
        // with length 0. The length is worked out from the text so that it always fits.
        if (*c.freq) record += "<FREQ:" + std::to_string(std::strlen(c.freq)) + ">" + c.freq;
        if (*c.band) record += "<BAND:" + std::to_string(std::strlen(c.band)) + ">" + c.band;
        LogFile log = ReadAdif("<EOH>\n" + record + "<EOR>\n");
        // A refused record gives one problem and no note, as notes belong to QSOs that are kept.
        if (c.hz == 0) {
            EXPECT_TRUE(log.qsos.empty());
            ASSERT_EQ(1u, log.problems.size());
            // The table holds just a part of the reason, so the text is searched rather than
            // compared.
            EXPECT_NE(std::string::npos, log.problems[0].reason.find(c.said)) << log.problems[0].reason;
            EXPECT_TRUE(log.notes.empty());
            continue;
        }
        EXPECT_TRUE(log.problems.empty()) << log.problems[0].reason;
        ASSERT_EQ(1u, log.qsos.size());
        EXPECT_EQ(c.hz, log.qsos[0].freqHz);
        if (*c.said) {
            ASSERT_EQ(1u, log.notes.size());
            EXPECT_EQ(2, log.notes[0].line);
            EXPECT_NE(std::string::npos, log.notes[0].reason.find(c.said)) << log.notes[0].reason;
        } else {
            EXPECT_TRUE(log.notes.empty()) << log.notes[0].reason;
        }
    }
}

// What loggers put after the last <EOR>: no QSO, so the log ends there
// quietly; a record begun there is a log cut short.
TEST(AdifReader, TextAfterTheLastRecord) {
    const std::string qso =
        "<EOH>\n<CALL:5>OM3XY<QSO_DATE:8>20241214<TIME_ON:4>1200<FREQ:6>14.250<MODE:3>SSB"
        "<SRX:3>BAA<EOR>\n";
    // Whether the rest counts as a log cut short depends on what is in it: a CALL begins a record
    // even if an end marker follows, while an application's own field such as APP_X_COUNT does
    // not.
    struct Case {
        const char* name;
        const char* after;
        bool cutShort;
    } cases[] = {
        {"LoTW's end marker", "<APP_LoTW_EOF>\n", false},
        {"blank lines", "\r\n\r\n  \r\n", false},
        {"a trailer of text and fields", "End of export\n<APP_X_COUNT:1>1 <EOF>\n", false},
        {"a record begun", "<CALL:5>OK1XX<APP_LoTW_EOF>\n", true},
        {"a tag cut off", "<CALL:5>OK", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogFile log = ReadAdif(qso + c.after);
        // Whatever follows, the complete record before it is kept.
        EXPECT_EQ(1u, log.qsos.size());
        // A record begun here lacks most of its fields as well as its <EOR>, so it shows up in
        // both lists; a mere trailer shows up in neither.
        EXPECT_EQ(c.cutShort, !log.incomplete.empty());
        EXPECT_EQ(c.cutShort, !log.problems.empty());
    }
}

TEST(LogReader, TellsTheFormatsApart) {
    // The start of the text decides: the <EOR> further on is only part of a remark.
    EXPECT_EQ(LogFormat::Cabrillo, DetectLogFormat("START-OF-LOG: 3.0\nSOAPBOX: <EOR> is ADIF\n"));
    // A QSO line is enough for Cabrillo, even without the START-OF-LOG line.
    EXPECT_EQ(LogFormat::Cabrillo, DetectLogFormat("QSO: 14250 PH 2024-12-14 1200 OK1ABC 59 APA DL1XYZ 59 001\n"));
    EXPECT_EQ(LogFormat::Adif, DetectLogFormat("  <call:5>OM3XY<eor>"));
    // Free text at the start says nothing by itself; the <eoh> after it, in either case, marks the
    // text as ADIF.
    EXPECT_EQ(LogFormat::Adif, DetectLogFormat("My log\n<eoh>\n"));
    // The three bytes of the mark are passed over before the text is judged, for ADIF here and for
    // Cabrillo below.
    EXPECT_EQ(LogFormat::Adif, DetectLogFormat("\xEF\xBB\xBF<call:5>OM3XY<eor>"));
    EXPECT_EQ(LogFormat::Cabrillo, DetectLogFormat("\xEF\xBB\xBFSTART-OF-LOG: 3.0\nSOAPBOX: <EOR>\n"));
}

TEST(LogReader, AdxIsRefusedByName) {
    // With an XML declaration, with a byte order mark before it, and with the ADX tag alone: all
    // have tags in angle brackets like ADIF and still must not be read as it.
    for (const char* text : {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ADX><HEADER></HEADER><RECORDS><RECORD>"
                             "<CALL>OM3XY</CALL></RECORD></RECORDS></ADX>\n",
                             "\xEF\xBB\xBF<?xml version=\"1.0\"?><ADX></ADX>", "<ADX>\n<RECORDS/></ADX>"}) {
        SCOPED_TRACE(text);
        LogFile log = ReadLog(text);
        // The refusal concerns the file as a whole, so it goes to unreadable and the list of
        // damaged records stays empty.
        EXPECT_EQ("ADX (XML) logs are not read: export ADIF or Cabrillo", log.unreadable);
        EXPECT_TRUE(log.problems.empty());
        EXPECT_TRUE(log.qsos.empty());
    }
}

}  // namespace
