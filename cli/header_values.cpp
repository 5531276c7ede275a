/*
 * Gathers Cabrillo header values from a log and from explicit settings, then copies them into a
 * CabrilloHeader. The table in HeaderFields ties each tag to a member pointer, so storing and
 * applying need no code per field. Values are kept by the address of their table entry, and a
 * later Set replaces an earlier one. Call TakeFromLog before setting values that must override the
 * log, and ApplyTo last.
 */
#include "cli/header_values.h"

#include <sstream>

#include "base/text.h"

const std::vector<HeaderField>& HeaderFields() {
    // Static, so the entries keep one address for the whole run: Set compares addresses, and a
    // copied HeaderField would count as another field.
    static const std::vector<HeaderField> fields = {
        {"NAME", &CabrilloHeader::m_name, " "},
        {"ADDRESS", &CabrilloHeader::m_address, ", "},
        {"ADDRESS-CITY", &CabrilloHeader::m_addressCity, " "},
        {"ADDRESS-STATE-PROVINCE", &CabrilloHeader::m_addressStateProvince, " "},
        {"ADDRESS-POSTALCODE", &CabrilloHeader::m_addressPostalCode, " "},
        {"ADDRESS-COUNTRY", &CabrilloHeader::m_addressCountry, " "},
        {"OPERATORS", &CabrilloHeader::m_operators, " "},
        {"CLUB", &CabrilloHeader::m_club, " "},
        {"EMAIL", &CabrilloHeader::m_email, " "},
        {"SOAPBOX", &CabrilloHeader::m_soapbox, "\r\n"},
        {"LOCATION", &CabrilloHeader::m_location, " "},
        {"CATEGORY-OPERATOR", &CabrilloHeader::m_categoryOperator, " "},
        {"CATEGORY-ASSISTED", &CabrilloHeader::m_categoryAssisted, " "},
        {"CATEGORY-BAND", &CabrilloHeader::m_categoryBand, " "},
        {"CATEGORY-MODE", &CabrilloHeader::m_categoryMode, " "},
        {"CATEGORY-POWER", &CabrilloHeader::m_categoryPower, " "},
        {"CATEGORY-STATION", &CabrilloHeader::m_categoryStation, " "},
        {"CATEGORY-TRANSMITTER", &CabrilloHeader::m_categoryTransmitter, " "},
        {"CATEGORY-OVERLAY", &CabrilloHeader::m_categoryOverlay, " "},
    };
    return fields;
}

const HeaderField* FindHeaderOption(const std::string& option) {
    for (const HeaderField& f : HeaderFields()) {
        if (EqualsIgnoreCase(option, f.tag)) return &f;
    }
    return nullptr;
}

void HeaderValues::Set(const HeaderField& field, const std::string& value) {
    for (auto& [f, v] : m_values) {
        if (f == &field) {
            v = value;
            return;
        }
    }
    m_values.emplace_back(&field, value);
}

void HeaderValues::TakeFromLog(const LogFile& log) {
    for (const HeaderField& f : HeaderFields()) {
        std::vector<std::string> lines = log.HeaderValues(f.tag);
        if (f.member == &CabrilloHeader::m_email) {  // some loggers write E-MAIL
            for (const std::string& v : log.HeaderValues("E-MAIL")) lines.push_back(v);
        }
        // An absent tag sets nothing, so ApplyTo leaves that header member as it was.
        if (lines.empty()) continue;
        std::string joined;
        // Two ADDRESS lines "A" and "B" become "A, B"; a single line gets no joiner.
        for (size_t i = 0; i < lines.size(); ++i) joined += (i ? f.joiner : "") + lines[i];
        Set(f, joined);
    }
    // Cabrillo 2.0: CATEGORY: SINGLE-OP[-ASSISTED] BAND POWER.
    std::string category = log.HeaderValue("CATEGORY");
    if (category.empty()) return;
    // Runs after the CATEGORY- tags, so its words override theirs: "single-op-assisted 20m low"
    // sets SINGLE-OP, ASSISTED, 20M and LOW. A missing word sets nothing.
    std::istringstream words(ToUpperAscii(category));
    std::string op, band, power;
    words >> op >> band >> power;
    const std::string assisted = "-ASSISTED";
    // A word that is just "-ASSISTED" is not cut, as that would leave no operator.
    if (op.size() > assisted.size() && op.compare(op.size() - assisted.size(), assisted.size(), assisted) == 0) {
        op.erase(op.size() - assisted.size());
        Set(*FindHeaderOption("CATEGORY-ASSISTED"), "ASSISTED");
    }
    if (!op.empty()) Set(*FindHeaderOption("CATEGORY-OPERATOR"), op);
    if (!band.empty()) Set(*FindHeaderOption("CATEGORY-BAND"), band);
    if (!power.empty()) Set(*FindHeaderOption("CATEGORY-POWER"), power);
}

void HeaderValues::ApplyTo(CabrilloHeader& header) const {
    for (const auto& [field, value] : m_values) header.*(field->member) = value;
}
