#include "cli/header_values.h"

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

TEST(HeaderValues, OptionNames) {
    EXPECT_EQ(&CabrilloHeader::m_addressStateProvince, FindHeaderOption("address-state-province")->member);
    EXPECT_EQ(nullptr, FindHeaderOption("callsign"));  // the own call is --call
    EXPECT_EQ(nullptr, FindHeaderOption("power"));
}

}  // namespace
