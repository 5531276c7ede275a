/*
 * Builds an entrant's category either from the log's header or from a row of a CSV text, in both
 * cases as upper-case fields, and prints it as one line. The known flag separates a category that
 * was given from a default one.
 */
#include "cli/check/categories.h"

#include "base/text.h"
#include "cabrillo/cabrillo_header.h"
#include "crosscheck/csv_records.h"
#include "replay/header_values.h"

// Only given parts are joined, so SINGLE-OP, ALL, no power, ONE and overlay ROOKIE give "SINGLE-OP
// ALL ONE / ROOKIE". A known category with all fields empty still reads "unknown".
std::string EntrantCategory::Text() const {
    if (!known) return "unknown";
    std::string out;
    for (const std::string* f : {&op, &band, &power, &transmitter}) {
        if (!f->empty()) out += (out.empty() ? "" : " ") + *f;
    }
    if (!overlay.empty()) out += (out.empty() ? "" : " / ") + overlay;
    return out.empty() ? "unknown" : out;
}

EntrantCategory CategoryFromHeader(const LogFile& log) {
    // The 2.0 line's words first; a 3.0 field given wins over them.
    HeaderValues values;
    values.TakeCategoryLine(log.HeaderValue("CATEGORY"));
    CabrilloHeader h;
    values.ApplyTo(h);
    // A tag holding only blanks counts as not given, so the older line's value is used.
    auto field = [&](const char* tag, const std::string& fromLine) {
        std::string given = TrimWhiteSpace(log.HeaderValue(tag));
        return ToUpperAscii(given.empty() ? TrimWhiteSpace(fromLine) : given);
    };
    EntrantCategory c;
    c.op = field("CATEGORY-OPERATOR", h.m_categoryOperator);
    c.band = field("CATEGORY-BAND", h.m_categoryBand);
    c.power = field("CATEGORY-POWER", h.m_categoryPower);
    c.transmitter = field("CATEGORY-TRANSMITTER", h.m_categoryTransmitter);
    c.overlay = field("CATEGORY-OVERLAY", h.m_categoryOverlay);
    c.known = !(c.op.empty() && c.band.empty() && c.power.empty() && c.transmitter.empty() && c.overlay.empty());
    return c;
}

std::string CategoryOf(const LogFile& log) { return CategoryFromHeader(log).Text(); }

// On failure byCall keeps the rows read before the bad line.
bool ParseCategories(const std::string& text, std::map<std::string, EntrantCategory>& byCall, std::string& error) {
    byCall.clear();
    for (CsvRecord& record : CsvRecords(text)) {
        std::vector<std::string>& f = record.fields;
        for (std::string& x : f) x = ToUpperAscii(x);
        if (record.line == 1 && f[0] == "CALL") continue;  // the heading
        if (f[0].empty() || f.size() < 2) {
            error = "line " + std::to_string(record.line) + ": give call, operator, band, power, transmitter, overlay";
            return false;
        }
        // Short rows are padded with empty fields and extra columns dropped; a repeated call keeps
        // its last row.
        f.resize(6);
        byCall[f[0]] = EntrantCategory{f[1], f[2], f[3], f[4], f[5], true};
    }
    return true;
}
