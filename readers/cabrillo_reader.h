// Cabrillo 2.0 and 3.0 logs: header tags and QSO lines.
#pragma once

#include <string_view>

#include "readers/logged_qso.h"

// Tags are read in any letter case; fields may be separated by any run of
// blanks and tabs; X-QSO lines are left out as the format says. A QSO line
// without a transmitter column, without reports or with a missing exchange
// is still read; one whose frequency, date, time or calls cannot be made out
// is reported with its line number.
LogFile ReadCabrillo(std::string_view text, size_t maxEntries = kMaxLogQsos);
