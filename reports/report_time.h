// QSO times in the reports: UTC, to the second, rounded as the plug-in's
// own formatting rounds them. Written digit by digit: a 12 000-QSO log
// formats 24 000 of them.
#pragma once

#include <string>

#include "base/ole_date_time.h"

// "2024-12-14 12:00:00", with 'T' and a closing 'Z' for ISO 8601 when asked;
// "" for a time that is null, invalid or outside the years 100 to 9999.
std::string ReportTime(const COleDateTime& time, bool iso8601);
