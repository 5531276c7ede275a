// Field conversions both log formats share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ole_date_time.h"

// A decimal frequency ("14250", "14250.5", "14.2505") in Hz, given how many
// Hz one unit is (1000 for kHz, 1000000 for MHz). False when the text is not
// a plain decimal number or the frequency does not fit in 64 bits (far above
// any band: 10 GHz and more are read).
bool ParseFrequencyHz(std::string_view text, uint64_t hzPerUnit, uint64_t& hz);

// Date as YYYY-MM-DD or YYYYMMDD and time as HHMM, HHMMSS, HH:MM or
// HH:MM:SS.
// The result's status is invalid when either cannot be read or does not
// exist on the calendar.
COleDateTime ParseDateTime(std::string_view date, std::string_view time);

// The mode text the host hands over: PH, USB and LSB are "SSB"; others are
// kept in upper case.
std::string HostMode(std::string_view logged);

// The text without the UTF-8 byte order mark some editors put first.
std::string_view WithoutByteOrderMark(std::string_view text);

// The next line of a text whose lines end in CR LF, LF or a lone CR, from
// position at (moved past its end), without its end; false after the last.
// A text that ends in a line end has no empty last line. Lines are taken
// one at a time: a file of millions of empty lines costs no memory.
bool NextLine(std::string_view text, size_t& at, std::string_view& line);
