// An entrant's category as the organisers group the results: the Cabrillo
// 3.0 fields read one by one (a 2.0 CATEGORY: line mapped to them as
// okom-score maps it), or for an ADIF log the row of --categories.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "readers/logged_qso.h"

struct EntrantCategory {
    std::string op, band, power, transmitter, overlay;  // upper case, "" when not given
    bool known = false;
    // "SINGLE-OP ALL LOW ONE" (the overlay after a slash), or "unknown".
    std::string Text() const;
};

// Its fields from the header; an ADIF log has none.
EntrantCategory CategoryFromHeader(const LogFile& log);
// The same as text: CategoryFromHeader(log).Text().
std::string CategoryOf(const LogFile& log);

// A --categories CSV: rows of call, operator, band, power, transmitter,
// overlay (a heading row "call,..." may come first). False with the line
// and what is wrong.
bool ParseCategories(const std::string& text, std::map<std::string, EntrantCategory>& byCall, std::string& error);
