/*
 * Collects Cabrillo header values from options and logs and writes them into a CabrilloHeader. One
 * table ties each tag to the header's member and to the text that joins repeated lines. Values are
 * kept as pairs of a table row's address and a text, and setting a field again replaces its text,
 * so the last source taken wins. Nothing reaches the header until ApplyTo.
 */
#include "replay/header_values.h"

#include <cctype>
#include <initializer_list>
#include <sstream>

#include "base/text.h"

// Built once, on the first call, and not changed after, so a row's address stays valid and can
// stand for the field.
const std::vector<HeaderField>& HeaderFields() {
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

// The field must be a row of HeaderFields, not a copy: its address is stored and compared. An
// empty value is stored like any other.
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
        // The E-MAIL lines go after the EMAIL ones, and both end up joined in the one field.
        if (f.member == &CabrilloHeader::m_email) {  // some loggers write E-MAIL
            for (const std::string& v : log.HeaderValues("E-MAIL")) lines.push_back(v);
        }
        // A tag the log lacks leaves an earlier value alone, while one given with an empty value
        // replaces it with "".
        if (lines.empty()) continue;
        // Empty lines are no parts (two ADDRESS lines, one empty, are not
        // "Street, "); only the soapbox keeps its empty lines.
        std::string joined;
        for (const std::string& part : lines) {
            if (part.empty() && f.member != &CabrilloHeader::m_soapbox) continue;
            // The joiner goes only between parts: ADDRESS lines "", "Street" and "Town" give
            // "Street, Town". Soapbox lines "A", "" and "B" give A, an empty line and B.
            joined += (&part == &lines.front() || joined.empty() ? "" : f.joiner) + part;
        }
        Set(f, joined);
    }
    // Comes after the loop, so its words replace what the CATEGORY- tags gave: CATEGORY-POWER LOW
    // with HIGH in the CATEGORY line ends as HIGH.
    TakeCategoryLine(log.HeaderValue("CATEGORY"));
}

namespace {
bool OneOf(const std::string& word, std::initializer_list<const char*> words) {
    for (const char* w : words) {
        if (word == w) return true;
    }
    return false;
}

// A band word of Cabrillo: ALL, 160M ... 2M, 222, 432, 902, 1.2G and up.
bool IsBandWord(const std::string& w) {
    if (w == "ALL" || w == "LIGHT" || OneOf(w, {"222", "432", "902"})) return true;
    if (w.size() < 2 || (w.back() != 'M' && w.back() != 'G')) return false;
    // Stops before the last character, the unit already tested: "160M" and "1.2G" pass, while a
    // bare "160" was refused above for having no unit.
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(w[i])) && w[i] != '.') return false;
    }
    return true;
}
}  // namespace

void HeaderValues::TakeCategoryLine(const std::string& category) {
    // Cabrillo 2.0's CATEGORY line: words for the operators, the band, the
    // power and sometimes the mode and station, in any order and case.
    std::istringstream words(ToUpperAscii(category));
    std::string w;
    // The lookup's result is used without a null test, so each tag named below must be in the
    // HeaderFields table.
    auto set = [this](const char* tag, const std::string& value) { Set(*FindHeaderOption(tag), value); };
    // Words are taken from left to right and a later one of the same kind wins: "LOW HIGH" sets
    // the power to HIGH.
    while (words >> w) {
        if (OneOf(w, {"SINGLE-OP", "SINGLE-OPERATOR", "SO", "SINGLE-OP-UNASSISTED"})) {
            set("CATEGORY-OPERATOR", "SINGLE-OP");
        } else if (OneOf(w, {"SINGLE-OP-ASSISTED", "SOA"})) {
            set("CATEGORY-OPERATOR", "SINGLE-OP");
            set("CATEGORY-ASSISTED", "ASSISTED");
        } else if (OneOf(w, {"MULTI-ONE", "MULTI-SINGLE", "MULTI-OP", "MULTI-TWO", "MULTI-MULTI", "MULTI-UNLIMITED",
                             "MULTI-LIMITED"})) {
            set("CATEGORY-OPERATOR", "MULTI-OP");
            // Plain MULTI-OP does not tell the number of transmitters, so that field keeps what it
            // had. MULTI-MULTI and MULTI-UNLIMITED both reach the last choice, UNLIMITED.
            if (w != "MULTI-OP") {
                set("CATEGORY-TRANSMITTER", w == "MULTI-ONE" || w == "MULTI-SINGLE" ? "ONE"
                                            : w == "MULTI-TWO"                      ? "TWO"
                                            : w == "MULTI-LIMITED"                  ? "LIMITED"
                                                                                    : "UNLIMITED");
            }
        } else if (OneOf(w, {"CHECKLOG", "SWL"})) {
            set("CATEGORY-OPERATOR", "CHECKLOG");
        } else if (OneOf(w, {"ASSISTED", "NON-ASSISTED"})) {
            set("CATEGORY-ASSISTED", w);
        } else if (OneOf(w, {"HIGH", "LOW", "QRP"})) {
            set("CATEGORY-POWER", w);
        } else if (OneOf(w, {"SSB", "CW", "MIXED", "RTTY", "FM", "DIGI"})) {
            set("CATEGORY-MODE", w);
        } else if (OneOf(w, {"FIXED", "MOBILE", "PORTABLE", "ROVER", "EXPEDITION", "HQ", "SCHOOL"})) {
            set("CATEGORY-STATION", w);
        } else if (IsBandWord(w)) {
            set("CATEGORY-BAND", w);
        } else {
            // An unknown word is no error: it is noted and the words after it are still read.
            m_notes.push_back("CATEGORY word \"" + w + "\" not known: left out");
        }
    }
}

// True also for a field set to an empty text: what counts is that it was set, not what it holds.
bool HeaderValues::Holds(const std::string& tag) const {
    for (const auto& [field, value] : m_values) {
        if (field->tag == tag) return true;
    }
    return false;
}

// Writes only the fields that were set; the header's other members keep their contents. A value
// without a NUL is copied whole, as find then gives npos.
void HeaderValues::ApplyTo(CabrilloHeader& header) const {
    // The dialog's boxes hold C texts: a value ends at a NUL byte it may hold.
    for (const auto& [field, value] : m_values) header.*(field->member) = value.substr(0, value.find('\0'));
}
