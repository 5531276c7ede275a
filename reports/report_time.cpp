/*
 * Writes a broken-down date as fixed-width digits and separators into a stack buffer, or returns
 * an empty string when the date cannot be broken down.
 */
#include "reports/report_time.h"

namespace {
char* Digits(char* at, int value, int width) {
    // Filled from the right, so short values get leading zeros: 7 in width 2 becomes 07.
    for (int i = width - 1; i >= 0; --i, value /= 10) at[i] = static_cast<char>('0' + value % 10);
    return at + width;
}
}  // namespace

std::string ReportTime(const COleDateTime& time, bool iso8601) {
    CivilTime t{};
    if (time.Status() != COleDateTime::valid || !BreakDownAutomationDate(time.Days(), t)) return std::string();
    // Date and time take 19 characters, the closing Z a twentieth.
    char text[21];
    char* p = Digits(text, t.year, 4);
    *p++ = '-';
    p = Digits(p, t.month, 2);
    *p++ = '-';
    p = Digits(p, t.day, 2);
    *p++ = iso8601 ? 'T' : ' ';
    p = Digits(p, t.hour, 2);
    *p++ = ':';
    p = Digits(p, t.minute, 2);
    *p++ = ':';
    p = Digits(p, t.second, 2);
    if (iso8601) *p++ = 'Z';
    return std::string(text, p);
}
