#include "replay/header_values.h"

#include <gtest/gtest.h>

#include "readers/cabrillo_reader.h"

namespace {

TEST(HeaderValues, FromTheLogThenTheOptions) {
    LogFile log = ReadCabrillo(
        "START-OF-LOG: 2.0\n"
        "CATEGORY: SINGLE-OP-ASSISTED 20M LOW\n"
        "NAME: Jan Novak\n"
        "ADDRESS: Hlavni 12\n"
        "ADDRESS: 602 00 Brno\n"
        "E-MAIL: jan@example.org\n"
        "SOAPBOX: first\n"
        "SOAPBOX: second\n"
        "CLUB: OK2KOJ\n");
    HeaderValues values;
    values.TakeFromLog(log);
    values.Set(*FindHeaderOption("club"), "");
    values.Set(*FindHeaderOption("category-power"), "QRP");

    CabrilloHeader h;
    h.m_location = "DX";  // what the dialog opened with stays unless a value is given
    values.ApplyTo(h);
    EXPECT_EQ("SINGLE-OP", h.m_categoryOperator);
    EXPECT_EQ("ASSISTED", h.m_categoryAssisted);
    EXPECT_EQ("20M", h.m_categoryBand);
    EXPECT_EQ("QRP", h.m_categoryPower);
    EXPECT_EQ("Jan Novak", h.m_name);
    EXPECT_EQ("Hlavni 12, 602 00 Brno", h.m_address);
    EXPECT_EQ("jan@example.org", h.m_email);
    EXPECT_EQ("first\r\nsecond", h.m_soapbox);  // the dialog's edit form
    EXPECT_EQ("", h.m_club);
    EXPECT_EQ("DX", h.m_location);
}

// Empty address lines as loggers write them are no parts of the address.
TEST(HeaderValues, EmptyLinesAreNoParts) {
    LogFile log = ReadCabrillo(
        "START-OF-LOG: 3.0\nADDRESS:\nADDRESS: Hlavni 12\nADDRESS:\nNAME:\nNAME: Jan\n"
        "SOAPBOX: first\nSOAPBOX:\nSOAPBOX: third\nADDRESS-CITY:\n");
    HeaderValues values;
    values.TakeFromLog(log);
    CabrilloHeader h;
    values.ApplyTo(h);
    EXPECT_EQ("Hlavni 12", h.m_address);
    EXPECT_EQ("Jan", h.m_name);
    EXPECT_EQ("", h.m_addressCity);
    EXPECT_EQ("first\r\n\r\nthird", h.m_soapbox);  // the soapbox keeps its empty line

    values.Set(*FindHeaderOption("club"), std::string("OK2KOJ\0junk", 11));
    values.ApplyTo(h);
    EXPECT_EQ("OK2KOJ", h.m_club);  // as the dialog's box would hold it
}

// Cabrillo 2.0's one CATEGORY line, as loggers wrote it, in the 3.0 fields.
TEST(HeaderValues, CabrilloTwoCategoryWords) {
    struct Case {
        const char* line;
        const char* op;
        const char* transmitter;
        const char* assisted;
        const char* band;
        const char* power;
        const char* mode;
    } cases[] = {
        {"SINGLE-OP ALL HIGH", "SINGLE-OP", "", "", "ALL", "HIGH", ""},
        {"MULTI-TWO ALL HIGH", "MULTI-OP", "TWO", "", "ALL", "HIGH", ""},
        {"MULTI-ONE ALL LOW", "MULTI-OP", "ONE", "", "ALL", "LOW", ""},
        {"MULTI-MULTI ALL HIGH", "MULTI-OP", "UNLIMITED", "", "ALL", "HIGH", ""},
        {"Single-OP high", "SINGLE-OP", "", "", "", "HIGH", ""},
        {"low 20m single-op-assisted", "SINGLE-OP", "", "ASSISTED", "20M", "LOW", ""},
        {"SINGLE-OP 80M QRP SSB", "SINGLE-OP", "", "", "80M", "QRP", "SSB"},
        {"CHECKLOG", "CHECKLOG", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        HeaderValues values;
        values.TakeCategoryLine(c.line);
        CabrilloHeader h;
        values.ApplyTo(h);
        EXPECT_EQ(c.op, h.m_categoryOperator);
        EXPECT_EQ(c.transmitter, h.m_categoryTransmitter);
        EXPECT_EQ(c.assisted, h.m_categoryAssisted);
        EXPECT_EQ(c.band, h.m_categoryBand);
        EXPECT_EQ(c.power, h.m_categoryPower);
        EXPECT_EQ(c.mode, h.m_categoryMode);
        EXPECT_TRUE(values.Notes().empty());
    }
    HeaderValues odd;
    odd.TakeCategoryLine("SINGLE-OP WHATEVER");
    ASSERT_EQ(1u, odd.Notes().size());
    EXPECT_NE(std::string::npos, odd.Notes()[0].find("WHATEVER"));
}

TEST(HeaderValues, OptionNames) {
    EXPECT_EQ(&CabrilloHeader::m_addressStateProvince, FindHeaderOption("address-state-province")->member);
    EXPECT_EQ(nullptr, FindHeaderOption("callsign"));  // the own call is --call
    EXPECT_EQ(nullptr, FindHeaderOption("power"));
}

}  // namespace
