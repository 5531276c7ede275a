#include "robot/check_folder.h"

#include <sstream>

#include "base/text.h"
#include "readers/log_fields.h"

std::string CheckFileName(const Submission& s) {
    std::string name;
    for (char c : s.call) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name + (s.format == "ADIF" ? ".adi" : ".cbr");
}

std::string CheckedOperator(const Submission& s, const EntryMarks& marks) {
    if (marks.disqualified) return "DISQUALIFIED";
    if (marks.checkLog || (s.late && !marks.acceptedLate)) return "CHECKLOG";
    return s.category.substr(0, s.category.find(' '));
}

namespace {
// The accepted category's three words with the operator the marks give.
std::vector<std::pair<std::string, std::string>> CategoryFields(const Submission& s, const EntryMarks& marks) {
    std::istringstream words(s.category);
    std::string op, band, power;
    words >> op >> band >> power;
    return {{"CATEGORY-OPERATOR", CheckedOperator(s, marks)}, {"CATEGORY-BAND", band}, {"CATEGORY-POWER", power}};
}

std::string CabrilloCopy(const std::string& log, const std::vector<std::pair<std::string, std::string>>& fields) {
    // Each field's first line is rewritten in place; a field the log does
    // not have (a 2.0 log's CATEGORY: line) goes after the last line.
    std::vector<bool> written(fields.size(), false);
    std::string out;
    out.reserve(log.size() + 128);
    size_t at = 0, start = 0;
    std::string_view line;
    const std::string_view text(log);
    while (start = at, NextLine(text, at, line)) {
        std::string_view ending = text.substr(start + line.size(), at - start - line.size());
        size_t colon = line.find(':');
        std::string tag = colon == std::string_view::npos ? "" : ToUpperAscii(TrimWhiteSpace(line.substr(0, colon)));
        bool replaced = false;
        for (size_t i = 0; i < fields.size() && !replaced; ++i) {
            if (!written[i] && tag == fields[i].first) {
                out += fields[i].first + ": " + fields[i].second;
                written[i] = replaced = true;
            }
        }
        if (!replaced) out += line;
        out += ending;
    }
    if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += "\r\n";
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!written[i]) out += fields[i].first + ": " + fields[i].second + "\r\n";
    }
    return out;
}

std::string AdifCopy(const std::string& log, const std::vector<std::pair<std::string, std::string>>& fields) {
    // Fields before an <EOH> of their own, on the first line: whatever
    // stood before the log's own <EOH> is header as well, and no record
    // moves to another line.
    std::string head;
    for (const auto& [tag, value] : fields) head += "<" + tag + ":" + std::to_string(value.size()) + ">" + value;
    return head + "<EOH>" + log;
}
}  // namespace

std::string CheckCopy(const std::string& log, const Submission& s, const EntryMarks& marks) {
    auto fields = CategoryFields(s, marks);
    return s.format == "ADIF" ? AdifCopy(log, fields) : CabrilloCopy(log, fields);
}

bool CheckFiles(const std::vector<Submission>& current, const std::map<std::string, EntryMarks>& marks,
                const LogFiles& files, std::vector<CheckFile>& out, std::string& error) {
    for (const Submission& s : current) {
        std::string bytes;
        if (!files.Get(s.sha256, bytes, error)) {
            error = "the stored log of " + s.call + " (" + s.sha256 + "): " + error;
            return false;
        }
        auto m = marks.find(s.call);
        out.push_back({CheckFileName(s), CheckCopy(bytes, s, m == marks.end() ? EntryMarks{} : m->second)});
    }
    return true;
}
