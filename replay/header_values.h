// The Cabrillo header values an export gets when okom-score answers the
// header dialog: those of the input log's header, then those given as
// options (--name, --category-power, ...), which win.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cabrillo/cabrillo_header.h"
#include "readers/logged_qso.h"

struct HeaderField {
    const char* tag;  // the Cabrillo tag; the option is its lower-case form
    std::string CabrilloHeader::*member;
    const char* joiner;  // between the values of a tag given on several lines
};

// Every header value the dialog edits apart from the call sign.
const std::vector<HeaderField>& HeaderFields();
// The field of an option name without its dashes ("category-power").
const HeaderField* FindHeaderOption(const std::string& option);

class HeaderValues {
public:
    // Takes the values of the log's header; a Cabrillo 2.0 CATEGORY line
    // gives operator, transmitter, assisted, band, power, mode and station
    // by its words, in any order and case.
    void TakeFromLog(const LogFile& log);
    void TakeCategoryLine(const std::string& category);
    // Whether a value for the tag is held.
    bool Holds(const std::string& tag) const;
    // What could not be taken, for the user.
    const std::vector<std::string>& Notes() const { return m_notes; }
    void Set(const HeaderField& field, const std::string& value);
    // Writes every value held into the header, the soapbox in edit form
    // (its lines joined by CR LF).
    void ApplyTo(CabrilloHeader& header) const;

private:
    std::vector<std::pair<const HeaderField*, std::string>> m_values;
    std::vector<std::string> m_notes;
};
