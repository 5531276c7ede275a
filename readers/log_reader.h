// Reads a log of either format, told apart by its content.
#pragma once

#include <string_view>

#include "readers/logged_qso.h"

// Cabrillo when the text begins with START-OF-LOG:, ADIF when it begins
// with a tag or holds <EOH> or <EOR> (any letter case), Cabrillo otherwise.
LogFormat DetectLogFormat(std::string_view text);

LogFile ReadLog(std::string_view text);
