/*
 * Turns a scored log into CSV records. WriteQsoCsv fills a buffer and hands it to the sink piece
 * by piece, and QsoCsv runs the same path with a sink that collects the pieces in a string. Text
 * fields go through AppendField, which tests for a formula first, then copies plain ASCII as it
 * is, and only then converts and quotes; numbers, flags, verdict and defect codes are appended
 * directly.
 */
#include "reports/csv_table.h"

#include <initializer_list>
#include <string>

#include "reports/report_time.h"
#include "reports/text_encoding.h"

namespace {

// A number as a spreadsheet reads it: "-5", "12", "0.5".
bool IsNumber(std::string_view text) {
    size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    size_t digits = 0, points = 0;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            ++digits;
        else if (text[i] == '.' && points++ == 0)
            continue;
        else
            return false;
    }
    // At least one digit is needed, so "-" and "." are no numbers, while ".5" and "5." are. A
    // second point has already returned false.
    return digits > 0;
}

// A text a spreadsheet would run as a formula ("=HYPERLINK(...)" in a
// header, "=1+1" as a call) gets the leading apostrophe that makes it
// text; numbers stay numbers.
bool LooksLikeFormula(std::string_view text) {
    if (text.empty()) return false;
    switch (text.front()) {
    case '=':
    case '+':
    case '@':
    case '\t':
    case '\r': return true;
    // "-5" stays a number; "-5+A1" is treated as a formula.
    case '-': return !IsNumber(text);
    default: return false;
    }
}

void AppendField(std::string& out, std::string_view raw) {
    if (LooksLikeFormula(raw)) {
        // The apostrophe is now the first character, so the nested call does not come back here.
        // It still quotes where needed: =A,B becomes "'=A,B".
        out += CsvField("'" + std::string(raw));
        return;
    }
    // One pass over the bytes: find_first_of tries each of its four at every byte.
    bool plain = raw.empty() || (raw.front() != ' ' && raw.back() != ' ');
    // Bytes from 0x80 up need ToUtf8 and are not plain; the cast matters because char may be
    // signed. An empty field counts as plain and leaves below, before front() and back() are
    // called on the converted text.
    for (size_t i = 0; plain && i < raw.size(); ++i) {
        const char c = raw[i];
        plain = c != ',' && c != '"' && c != '\r' && c != '\n' && static_cast<unsigned char>(c) < 0x80;
    }
    if (plain) {
        out += raw;
        return;
    }
    std::string text = ToUtf8(raw);
    // Tested again after conversion: a text that only had non-ASCII letters goes out without
    // quotes.
    if (text.find_first_of(",\"\r\n") == std::string::npos && text.front() != ' ' && text.back() != ' ') {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string CsvField(std::string_view raw) {
    std::string out;
    AppendField(out, raw);
    return out;
}

std::string FrequencyKhz(uint64_t hz) {
    if (hz == 0) return std::string();
    std::string text = std::to_string(hz / 1000);
    if (uint64_t rest = hz % 1000) {
        // Adding 1000 keeps the leading zeros: a rest of 50 gives "1050", then "050", then "05".
        // The trimming loop ends because the rest is not zero, so some other digit remains.
        std::string fraction = std::to_string(1000 + rest).substr(1);
        while (fraction.back() == '0') fraction.pop_back();
        text += "." + fraction;
    }
    return text;
}

bool WriteQsoCsv(const ScoredLog& log, const TextSink& write) {
    // A few hundred records at a time: a big log's table is never whole.
    constexpr size_t kRecordsAtATime = 512;
    std::string out =
        "QSO,LINE,CALL,BAND,TIME,PREFIX,COUNTRY,CONTINENT,DISTRICT,POINTS,NEW-DXCC,NEW-DISTRICT,VERDICT,DEFECT,"
        "FREQ,MODE,RST-SENT,RST-RCVD,EXCH-SENT,EXCH-RCVD\r\n";
    // 160 bytes a record is room set aside, not a limit; longer records make the string grow.
    out.reserve(out.size() + kRecordsAtATime * 160);
    size_t number = 0;
    for (const ScoredQso& q : log.qsos) {
        std::string defects;
        // Codes are joined by blanks so that they stay within one column.
        for (const char* d : DefectCodesOf(q)) defects += (defects.empty() ? "" : " ") + std::string(d);
        const std::string time = ReportTime(q.time, false);
        out += std::to_string(++number);
        out += ',';
        out += std::to_string(q.line);
        // The order here and in the second list below must match the heading, which is one fixed
        // string.
        for (const std::string* field : std::initializer_list<const std::string*>{
                 &q.call, &q.band, &time, &q.prefix, &q.countryName, &q.continent, &q.district}) {
            out += ',';
            AppendField(out, *field);
        }
        out += ',';
        out += std::to_string(q.points);
        out += q.newDxcc ? ",1" : ",0";
        // The comma after the flag already opens the VERDICT field.
        out += q.newDistrict ? ",1," : ",0,";
        out += VerdictOf(q);
        out += ',';
        out += defects;
        out += ',';
        out += FrequencyKhz(q.freqHz);
        for (const std::string* field :
             std::initializer_list<const std::string*>{&q.mode, &q.rstSent, &q.rstRcvd, &q.exchSent, &q.exchRcvd}) {
            out += ',';
            AppendField(out, *field);
        }
        out += "\r\n";
        // The number runs on across pieces, and the heading travels with the first one.
        if (number % kRecordsAtATime == 0) {
            if (!write(out)) return false;
            out.clear();
        }
    }
    // Sends what is left: just the heading for an empty log, and an empty piece when the number of
    // records is a multiple of 512.
    return write(out);
}

std::string QsoCsv(const ScoredLog& log) {
    std::string text;
    // This sink returns true each time, so the result needs no check.
    WriteQsoCsv(log, [&text](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}
