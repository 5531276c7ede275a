/*
 * Holds the one table that ties each box of the header dialog to its label, control id and header
 * field, with two linear searches over it. The dialog walks the whole table to fill its boxes and
 * again on OK to read them back, so a row here is all it needs to carry a field both ways.
 */
#include "cabrillo/header_fields.h"

#include "resources/resource_ids.h"

// The combo flag makes the dialog try a list selection before it sets plain text. A new row needs
// kHeaderDialogFieldCount raised with it: too many rows do not compile, too few leave a null key
// at the end.
const HeaderDialogField kHeaderDialogFields[kHeaderDialogFieldCount] = {
    {"CONTEST", IDC_CABRILLO_CONTEST, &CabrilloHeader::m_contest, false},
    {"CALLSIGN", IDC_CABRILLO_CALLSIGN, &CabrilloHeader::m_callsign, false},
    {"CLAIMED", IDC_CABRILLO_CLAIMED, &CabrilloHeader::m_claimed, false},
    {"CATEGORY-OPERATOR", IDC_CABRILLO_CATEGORY_OPERATOR, &CabrilloHeader::m_categoryOperator, true},
    {"LOCATION", IDC_CABRILLO_LOCATION, &CabrilloHeader::m_location, true},
    {"CATEGORY-BAND", IDC_CABRILLO_CATEGORY_BAND, &CabrilloHeader::m_categoryBand, true},
    {"CATEGORY-ASSISTED", IDC_CABRILLO_CATEGORY_ASSISTED, &CabrilloHeader::m_categoryAssisted, true},
    {"CATEGORY-MODE", IDC_CABRILLO_CATEGORY_MODE, &CabrilloHeader::m_categoryMode, false},
    {"CATEGORY-OVERLAY", IDC_CABRILLO_CATEGORY_OVERLAY, &CabrilloHeader::m_categoryOverlay, true},
    {"CATEGORY-POWER", IDC_CABRILLO_CATEGORY_POWER, &CabrilloHeader::m_categoryPower, true},
    {"CATEGORY-STATION", IDC_CABRILLO_CATEGORY_STATION, &CabrilloHeader::m_categoryStation, true},
    {"CATEGORY-TRANSMITTER", IDC_CABRILLO_CATEGORY_TRANSMITTER, &CabrilloHeader::m_categoryTransmitter, true},
    {"NAME", IDC_CABRILLO_NAME, &CabrilloHeader::m_name, false},
    {"ADDRESS", IDC_CABRILLO_ADDRESS, &CabrilloHeader::m_address, false},
    {"ADDRESS-CITY", IDC_CABRILLO_ADDRESS_CITY, &CabrilloHeader::m_addressCity, false},
    {"ADDRESS-STATE-PROVINCE", IDC_CABRILLO_ADDRESS_STATE_PROVINCE, &CabrilloHeader::m_addressStateProvince, false},
    {"ADDRESS-POSTALCODE", IDC_CABRILLO_ADDRESS_POSTALCODE, &CabrilloHeader::m_addressPostalCode, false},
    {"ADDRESS-COUNTRY", IDC_CABRILLO_ADDRESS_COUNTRY, &CabrilloHeader::m_addressCountry, false},
    {"OPERATORS", IDC_CABRILLO_OPERATORS, &CabrilloHeader::m_operators, false},
    {"CLUB", IDC_CABRILLO_CLUB, &CabrilloHeader::m_club, false},
    {"SOAPBOX", IDC_CABRILLO_SOAPBOX, &CabrilloHeader::m_soapbox, false},
    {"E-MAIL", IDC_CABRILLO_EMAIL, &CabrilloHeader::m_email, false},
};

// The header's extern declaration makes this constant visible outside; const alone would keep it
// local.
const char kHeaderDialogCaption[] = "OK/OM SSB DX Contest ";

// The whole label must match, letter case included: "E-MAIL" is found, "EMAIL" gives null. The
// result points into the static table, so nobody frees it.
const HeaderDialogField* FindHeaderDialogField(std::string_view key) {
    for (const HeaderDialogField& field : kHeaderDialogFields) {
        if (key == field.key) return &field;
    }
    return nullptr;
}

const HeaderDialogField* FindHeaderDialogFieldById(int controlId) {
    for (const HeaderDialogField& field : kHeaderDialogFields) {
        if (field.controlId == controlId) return &field;
    }
    return nullptr;
}
