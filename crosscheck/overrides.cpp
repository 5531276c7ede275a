/*
 * Turns the CSV text into override rows and stops at the first bad one; rows then still holds
 * those parsed before it.
 */
#include "crosscheck/overrides.h"

#include <cstdlib>

#include "base/text.h"
#include "crosscheck/csv_records.h"

bool ParseOverrides(const std::string& text, std::vector<OverrideRow>& rows, std::string& error) {
    rows.clear();
    for (const CsvRecord& record : CsvRecords(text)) {
        const std::vector<std::string>& f = record.fields;
        // Reading f[0] is sound because a record has at least one field.
        if (record.line == 1 && ToUpperAscii(f[0]) == "FILE") continue;  // the heading
        auto bad = [&](const std::string& what) {
            error = "line " + std::to_string(record.line) + ": " + what + " (give file,line,keep or remove,reason)";
            return false;
        };
        if (f.size() < 3) return bad("too few fields");
        char* stop = nullptr;
        long n = std::strtol(f[1].c_str(), &stop, 10);
        // "12a" stops at the a and is refused. The upper bound also catches strtol's overflow
        // result and keeps the cast to int in range.
        if (f[1].empty() || *stop != '\0' || n < 1 || n > 100000000) return bad("\"" + f[1] + "\" is no line number");
        std::string action = ToUpperAscii(f[2]);
        if (action != "KEEP" && action != "REMOVE") return bad("\"" + f[2] + "\" is neither keep nor remove");
        OverrideRow r;
        r.row = record.line;
        r.file = f[0];
        r.line = static_cast<int>(n);
        r.remove = action == "REMOVE";
        // Joins a reason split at unquoted commas: "late" and "again" become "late,again".
        for (size_t k = 3; k < f.size(); ++k) r.reason += (k > 3 ? "," : "") + f[k];
        rows.push_back(r);
    }
    return true;
}
