/*
 * Turns the text fields of a log into the values a QSO holds, and cuts a log's text into lines.
 * The two parsers test the whole shape of a field before they trust its digits, and refuse it
 * rather than read a part. NextLine keeps no state of its own: the caller starts its position at 0
 * and passes the same variable each time. The views returned point into the caller's text, which
 * must outlive them.
 */
#include "readers/log_fields.h"

#include <cctype>
#include <cstdint>

#include "base/text.h"

namespace {
bool Digits(std::string_view s, size_t count) {
    if (s.size() != count) return false;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Checks nothing itself: callers pass only text that Digits has accepted, at most four characters,
// so the sum fits an int.
int Number(std::string_view s) {
    int n = 0;
    for (char c : s) n = n * 10 + (c - '0');
    return n;
}
}  // namespace

bool ParseFrequencyHz(std::string_view text, uint64_t hzPerUnit, uint64_t& hz) {
    uint64_t whole = 0;
    uint64_t fraction = 0;
    uint64_t fractionScale = 1;
    bool point = false;
    bool anyDigit = false;
    for (char c : text) {
        // A second point is not taken here and fails the digit test below, so "14.250.5" is
        // refused.
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        anyDigit = true;
        if (!point) {
            // Room for the whole units and one unit of fraction in Hz.
            if (whole > (UINT64_MAX / hzPerUnit - 10) / 10) return false;
            whole = whole * 10 + static_cast<uint64_t>(c - '0');
        } else if (fractionScale < hzPerUnit) {
            // Digits below one Hz are dropped, as the host's integer Hz does.
            fraction = fraction * 10 + static_cast<uint64_t>(c - '0');
            // Stops growing once one unit is reached: for kHz after three decimals. Later
            // characters must still be digits but no longer count.
            fractionScale *= 10;
        }
    }
    if (!anyDigit) return false;
    // "14.2505" in MHz leaves whole 14, fraction 2505 and scale 10000: 14000000 + 2505 * 1000000 /
    // 10000 = 14250500 Hz. Multiplying before dividing keeps the digits a division first would
    // lose.
    hz = whole * hzPerUnit + fraction * hzPerUnit / fractionScale;
    return true;
}

COleDateTime ParseDateTime(std::string_view date, std::string_view time) {
    const COleDateTime bad(0.0, COleDateTime::invalid);
    int year, month, day;
    if (Digits(date, 8)) {
        year = Number(date.substr(0, 4)), month = Number(date.substr(4, 2)), day = Number(date.substr(6, 2));
    } else if (date.size() == 10 && date[4] == '-' && date[7] == '-' && Digits(date.substr(0, 4), 4) &&
               Digits(date.substr(5, 2), 2) && Digits(date.substr(8, 2), 2)) {
        year = Number(date.substr(0, 4)), month = Number(date.substr(5, 2)), day = Number(date.substr(8, 2));
    } else {
        return bad;
    }
    int hour, minute, second = 0;
    if (Digits(time, 4) || Digits(time, 6)) {
        hour = Number(time.substr(0, 2)), minute = Number(time.substr(2, 2));
        if (time.size() == 6) second = Number(time.substr(4, 2));
    } else if ((time.size() == 5 || (time.size() == 8 && time[5] == ':' && Digits(time.substr(6, 2), 2))) &&
               time[2] == ':' && Digits(time.substr(0, 2), 2) && Digits(time.substr(3, 2), 2)) {
        hour = Number(time.substr(0, 2)), minute = Number(time.substr(3, 2));
        if (time.size() == 8) second = Number(time.substr(6, 2));
    } else {
        return bad;
    }
    // Only the shape was tested above: month 13 or hour 25 gets this far, and judging it is left
    // to FromParts.
    return COleDateTime::FromParts(year, month, day, hour, minute, second);
}

std::string HostMode(std::string_view logged) {
    std::string mode = ToUpperAscii(TrimWhiteSpace(logged));
    if (mode == "PH" || mode == "USB" || mode == "LSB") return "SSB";
    return mode;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
}

bool NextLine(std::string_view text, size_t& at, std::string_view& line) {
    if (at >= text.size()) return false;
    // A plain scan: find_first_of tries both breaks at every byte.
    size_t end = at;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    line = text.substr(at, end - at);
    // A last line without a line end leaves the position one past the text's size, which the test
    // at the top also takes as the end.
    at = end + 1;
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++at;
    return true;
}
