#include "base/ole_date_time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Valid range of automation dates: 1 January 100 to 31 December 9999.
constexpr double kMinDate = -657434.0;
constexpr double kMaxDate = 2958465.999999;
// 31 December 9999, 23:59:59, in seconds from the epoch.
constexpr long long kLastSecond = 2958465LL * 86400 + 86399;

// Days from the civil date to 1970-01-01 (proleptic Gregorian calendar).
constexpr long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// 1899-12-30 relative to 1970-01-01.
// Fixed at compile time, so dates made in other files' static initialisers are right too.
constexpr long long kEpochOffset = DaysFromCivil(1899, 12, 30);

}  // namespace

bool BreakDownAutomationDate(double days, CivilTime& out) {
    if (!std::isfinite(days) || days < kMinDate || days > kMaxDate) return false;
    // Negative dates count whole days back but the fraction still runs
    // forward from midnight: -1.25 is 29 December 1899, 06:00. Put the value
    // on a straight time line first, so that rounding to the nearest second
    // may carry into the next day on either side of the epoch.
    const double whole = std::trunc(days);
    const double linear = days >= 0 ? days : whole + (whole - days);
    long long seconds = std::llround(linear * 86400.0);
    // The last valid moment must not round into the year 10000.
    seconds = std::min(seconds, kLastSecond);
    long long day = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    long long secondsOfDay = seconds - day * 86400;
    CivilFromDays(day + kEpochOffset, out.year, out.month, out.day);
    out.hour = static_cast<int>(secondsOfDay / 3600);
    out.minute = static_cast<int>(secondsOfDay / 60 % 60);
    out.second = static_cast<int>(secondsOfDay % 60);
    static const int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    out.dayOfYear = kDaysBefore[out.month - 1] + out.day + (out.month > 2 && IsLeap(out.year) ? 1 : 0);
    return true;
}

COleDateTime COleDateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        return COleDateTime(0.0, invalid);
    }
    static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int monthDays = kMonthDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
    if (day > monthDays) return COleDateTime(0.0, invalid);
    double whole = static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                                       kEpochOffset);
    double fraction = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    // Before the epoch the fraction still counts forward from midnight.
    double value = whole >= 0 ? whole + fraction : whole - fraction;
    return COleDateTime(value, valid);
}

namespace {
// Two digits with a leading zero, as "%02d" gives them; every field
// formatted this way lies in 0 to 99 for the years 100 to 9999 that the
// breakdown accepts.
void AppendTwoDigits(std::string& out, int value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}
}  // namespace

std::string COleDateTime::Format(const char* pattern) const {
    if (m_status == null) return std::string();
    CivilTime t{};
    if (m_status != valid || !BreakDownAutomationDate(m_dt, t)) return "Invalid DateTime";
    std::string out;
    char buf[16];
    for (const char* p = pattern ? pattern : ""; *p; ++p) {
        if (*p != '%' || p[1] == '\0') {
            out += *p;
            continue;
        }
        ++p;
        switch (*p) {
        case 'd': AppendTwoDigits(out, t.day); continue;
        case 'm': AppendTwoDigits(out, t.month); continue;
        case 'Y': std::snprintf(buf, sizeof buf, "%d", t.year); break;
        case 'y': AppendTwoDigits(out, t.year % 100); continue;
        case 'H': AppendTwoDigits(out, t.hour); continue;
        case 'M': AppendTwoDigits(out, t.minute); continue;
        case 'S': AppendTwoDigits(out, t.second); continue;
        case 'j': std::snprintf(buf, sizeof buf, "%03d", t.dayOfYear); break;
        case '%': std::snprintf(buf, sizeof buf, "%%"); break;
        default: std::snprintf(buf, sizeof buf, "%%%c", *p); break;
        }
        out += buf;
    }
    return out;
}
