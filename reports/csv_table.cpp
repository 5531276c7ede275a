#include "reports/csv_table.h"

#include "reports/text_encoding.h"

std::string CsvField(std::string_view raw) {
    std::string text = ToUtf8(raw);
    bool quote = text.find_first_of(",\"\r\n") != std::string::npos ||
                 (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string QsoCsv(const ScoredLog& log) {
    std::string out =
        "QSO,LINE,CALL,BAND,TIME,PREFIX,COUNTRY,CONTINENT,DISTRICT,POINTS,NEW-DXCC,NEW-DISTRICT,VERDICT,DEFECT\r\n";
    out.reserve(out.size() + log.qsos.size() * 96);
    size_t number = 0;
    for (const ScoredQso& q : log.qsos) {
        std::string defects;
        for (const char* d : DefectCodesOf(q)) defects += (defects.empty() ? "" : " ") + std::string(d);
        std::string time = q.time.Status() == COleDateTime::valid ? q.time.Format("%Y-%m-%d %H:%M:%S") : "";
        if (time == "Invalid DateTime") time.clear();
        out += std::to_string(++number) + ',' + std::to_string(q.line) + ',' + CsvField(q.call) + ',' +
               CsvField(q.band) + ',' + time + ',' + CsvField(q.prefix) + ',' + CsvField(q.countryName) + ',' +
               CsvField(q.continent) + ',' + CsvField(q.district) + ',' + std::to_string(q.points) + ',' +
               (q.newDxcc ? '1' : '0') + ',' + (q.newDistrict ? '1' : '0') + ',' + VerdictOf(q) + ',' + defects +
               "\r\n";
    }
    return out;
}
