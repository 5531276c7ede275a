// Reads a log of either format, told apart by its content.
#pragma once

#include <string_view>

#include "readers/logged_qso.h"

// Cabrillo when the text begins with START-OF-LOG:, ADIF when it begins
// with a tag or holds <EOH> or <EOR> (any letter case), Cabrillo otherwise.
LogFormat DetectLogFormat(std::string_view text);

// A UTF-8 byte order mark before either is skipped. An ADX (XML) file is
// not read: the result says so in its unreadable text. A log of more than
// maxEntries QSO lines or records is not read either (the benchmarks'
// generated logs go beyond the limit a contest log keeps to).
LogFile ReadLog(std::string_view text, size_t maxEntries = kMaxLogQsos);
