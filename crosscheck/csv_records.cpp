/*
 * Splits a text into lines and a line into trimmed fields in one pass over its characters; the
 * quote state starts afresh on each line, so a quoted field cannot run over a line end.
 */
#include "crosscheck/csv_records.h"

#include "base/text.h"

std::vector<CsvRecord> CsvRecords(const std::string& text) {
    std::vector<CsvRecord> out;
    size_t from = 0;
    for (int number = 1; from < text.size(); ++number) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(from, end - from);
        from = end + 1;
        // A blank line is still counted, as the loop's step raises the number on continue too.
        if (TrimWhiteSpace(line).empty()) continue;
        CsvRecord r;
        r.line = number;
        r.fields.emplace_back();
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            char c = line[i];
            // This must come before the toggle below: "a ""b"", c" is one field, a "b", c.
            if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                r.fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                r.fields.emplace_back();
            } else {
                r.fields.back() += c;
            }
        }
        for (std::string& f : r.fields) f = TrimWhiteSpace(f);
        out.push_back(std::move(r));
    }
    return out;
}
