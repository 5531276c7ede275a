// ADIF logs in the ADI form: an optional header up to <EOH>, then records
// of <NAME:LENGTH[:TYPE]>DATA fields closed by <EOR>.
#pragma once

#include <string_view>

#include "readers/logged_qso.h"

// Field names in any letter case and order; lengths count bytes, so data
// may hold '<', line ends or bytes of a multi-byte character. A record
// whose tag is damaged, or that lacks CALL, QSO_DATE, TIME_ON or both FREQ
// and BAND, is reported with the line it starts on.
LogFile ReadAdif(std::string_view text, size_t maxEntries = kMaxLogQsos);
