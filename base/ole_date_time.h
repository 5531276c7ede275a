// The automation date the host hands us: days since 30 December 1899 as a
// double (the fraction is the time of day) followed by a 32-bit status.
// The layout is the one that crosses the DLL boundary, so it must not change:
// no virtual functions, no further data members.
#pragma once

#include <cstdint>
#include <string>

class COleDateTime {
public:
    enum DateTimeStatus : int32_t { valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    COleDateTime(double days, int32_t status) : m_dt(days), m_status(status) {}
    static COleDateTime FromParts(int year, int month, int day, int hour, int minute, int second);

    double Days() const { return m_dt; }
    int32_t Status() const { return m_status; }

    // strftime-like formatting of the date in local terms (no time zone):
    // %d %m %Y %y %H %M %S %j %% are understood, other characters are copied.
    // A null date gives "", an invalid one (or one outside the years 100 to
    // 9999, or not a number) gives "Invalid DateTime". The time is rounded to
    // the nearest second before it is broken down, as the framework does.
    std::string Format(const char* pattern) const;

    double m_dt = 0.0;
    int32_t m_status = valid;
};

static_assert(sizeof(COleDateTime) == 16, "the host passes 8 bytes of date, a status and padding");

// Broken-down date of a valid automation date; false when out of range.
struct CivilTime {
    int year, month, day, hour, minute, second, dayOfYear;
};
bool BreakDownAutomationDate(double days, CivilTime& out);
