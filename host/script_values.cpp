/*
 * Converts script fields to integers, doubles and dates, and accepts a field only if all of its
 * text is used up. ParseDateField tries the null pointer, the two fixed words, the days: form and
 * last the calendar form, and builds on the number parsers here. It alone gives a reason; the
 * others just return false.
 */
#include "host/script_values.h"

#include <charconv>

namespace {

// Compares with '0' and '9' because isdigit is undefined for negative char values. Empty text
// counts as no number.
bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// A fixed-width run of digits at a position of the text.
bool DigitsAt(std::string_view text, std::size_t pos, std::size_t width, int& out) {
    // Checked before substr, which throws when pos lies past the end.
    if (pos + width > text.size()) return false;
    std::string_view part = text.substr(pos, width);
    if (!AllDigits(part)) return false;
    out = 0;
    for (char c : part) out = out * 10 + (c - '0');
    return true;
}

bool ParseCalendarDate(std::string_view text, COleDateTime& out) {
    // YYYY-MM-DD HH:MM, optionally :SS.
    if (text.size() != 16 && text.size() != 19) return false;
    // The length test above makes these indexes valid; index 16 is read only when the text has 19
    // characters.
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':') return false;
    int year, month, day, hour, minute, second = 0;
    if (!DigitsAt(text, 0, 4, year) || !DigitsAt(text, 5, 2, month) || !DigitsAt(text, 8, 2, day) ||
        !DigitsAt(text, 11, 2, hour) || !DigitsAt(text, 14, 2, minute)) {
        return false;
    }
    if (text.size() == 19 && (text[16] != ':' || !DigitsAt(text, 17, 2, second))) return false;
    // A day that does not exist is a mistake in the script, not an odd date:
    // odd dates are written as days:VALUE:STATUS.
    out = COleDateTime::FromParts(year, month, day, hour, minute, second);
    return out.Status() == COleDateTime::valid;
}

}  // namespace

// from_chars takes a minus but no plus or blanks, and reports overflow through ec. "12x" stops
// early and fails the end test, yet leaves 12 in out, so use out only on true.
bool ParseInt32(std::string_view text, int32_t& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseUInt32(std::string_view text, uint32_t& out) {
    if (!AllDigits(text)) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseDouble(std::string_view text, double& out) {
    // from_chars takes no leading plus and no hex prefix; C texts may have a
    // plus, so one is allowed here.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    // One plus is already gone, so "++5" arrives here as "+5" and is refused.
    if (text.empty() || text[0] == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseDateField(const ScriptField& field, DateArgument& out, std::string& error) {
    // Clears a value or null flag left from an earlier use of out.
    out = DateArgument();
    if (field.isNull) {
        out.isNull = true;
        return true;
    }
    std::string_view text = field.text;
    if (text == "invalid") {
        out.value = COleDateTime(0.0, COleDateTime::invalid);
        return true;
    }
    if (text == "null") {
        out.value = COleDateTime(0.0, COleDateTime::null);
        return true;
    }
    if (text.substr(0, 5) == "days:") {
        std::string_view rest = text.substr(5);
        std::size_t colon = rest.find(':');
        double days = 0.0;
        int32_t status = COleDateTime::valid;
        // For "days:2.5:1" colon is 3, giving 2.5 days and status 1. For "days:2.5" colon is npos,
        // substr takes the whole rest and the status stays valid.
        if (!ParseDouble(rest.substr(0, colon), days)) {
            error = "bad day count in date '" + EscapeField(text) + "'";
            return false;
        }
        if (colon != std::string_view::npos && !ParseInt32(rest.substr(colon + 1), status)) {
            error = "bad status in date '" + EscapeField(text) + "'";
            return false;
        }
        out.value = COleDateTime(days, status);
        return true;
    }
    if (!ParseCalendarDate(text, out.value)) {
        error = "bad date '" + EscapeField(text) + "' (YYYY-MM-DD HH:MM[:SS], invalid, null, days:VALUE[:STATUS])";
        return false;
    }
    return true;
}
