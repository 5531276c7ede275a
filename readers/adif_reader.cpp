#include "readers/adif_reader.h"

#include <cctype>
#include <map>

#include "base/text.h"
#include "readers/band_plan.h"
#include "readers/log_fields.h"

namespace {

using Fields = std::map<std::string, std::string>;

// Walks the text field by field, counting lines as it goes.
class AdifScanner {
public:
    explicit AdifScanner(std::string_view text) : m_text(text) {}

    enum class Token { Field, End, Damaged };
    // The next field or marker from the current position. Text between
    // fields is skipped.
    Token Next(std::string& name, std::string& data) {
        size_t open = m_text.find('<', m_pos);
        if (open == std::string_view::npos) {
            Advance(m_text.size());
            return Token::End;
        }
        Advance(open);
        m_tagLine = m_line;
        size_t close = m_text.find('>', open);
        if (close == std::string_view::npos) {
            Advance(m_text.size());
            return Token::Damaged;
        }
        std::string_view inside = m_text.substr(open + 1, close - open - 1);
        size_t colon = inside.find(':');
        name = ToUpperAscii(TrimWhiteSpace(inside.substr(0, colon)));
        data.clear();
        if (colon == std::string_view::npos) {
            Advance(close + 1);
            return name.empty() ? Token::Damaged : Token::Field;
        }
        std::string_view length = inside.substr(colon + 1);
        length = length.substr(0, length.find(':'));  // a data type may follow
        size_t bytes = 0;
        bool digits = !length.empty();
        for (char c : length) {
            if (!std::isdigit(static_cast<unsigned char>(c)) || bytes > m_text.size())
                digits = false;
            else
                bytes = bytes * 10 + static_cast<size_t>(c - '0');
        }
        if (!digits || name.empty()) {
            Advance(close + 1);
            return Token::Damaged;
        }
        size_t start = close + 1;
        if (bytes > m_text.size() - start) {
            Advance(m_text.size());
            return Token::Damaged;
        }
        data.assign(m_text.substr(start, bytes));
        Advance(start + bytes);
        return Token::Field;
    }

    // Line on which the last tag began.
    int TagLine() const { return m_tagLine; }

private:
    void Advance(size_t to) {
        for (; m_pos < to; ++m_pos) {
            char c = m_text[m_pos];
            if (c == '\n' || (c == '\r' && (m_pos + 1 >= m_text.size() || m_text[m_pos + 1] != '\n'))) ++m_line;
        }
    }

    std::string_view m_text;
    size_t m_pos = 0;
    int m_line = 1;
    int m_tagLine = 1;
};

std::string Value(const Fields& f, const char* name) {
    auto it = f.find(name);
    return it == f.end() ? std::string() : TrimWhiteSpace(it->second);
}

// The first of the fields that holds a value.
std::string FirstValue(const Fields& f, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        std::string v = Value(f, n);
        if (!v.empty()) return v;
    }
    return std::string();
}

// A report and an exchange in one field ("59 BPZ", "59 017"): a first word
// of two or three digits that reads as a report, then one more word.
bool SplitReportAndExchange(const std::string& value, std::string& report, std::string& exchange) {
    size_t blank = value.find_first_of(" \t");
    if (blank == std::string::npos) return false;
    std::string first = value.substr(0, blank);
    std::string second = TrimWhiteSpace(std::string_view(value).substr(blank));
    if (second.empty() || second.find_first_of(" \t") != std::string::npos) return false;
    bool reads = (first.size() == 2 || first.size() == 3) && first[0] >= '1' && first[0] <= '5';
    for (size_t i = 1; reads && i < first.size(); ++i) reads = first[i] >= '1' && first[i] <= '9';
    if (!reads) return false;
    report = first;
    exchange = second;
    return true;
}

// The frequency of a record from its FREQ (in MHz) and BAND. BAND settles
// which unit FREQ was written in: a value in kHz on the record's BAND is
// read so, with a note. Without BAND a value on a band as kHz is refused,
// not guessed. A BAND that fits neither reading gives way to FREQ, with a
// note. False with the reason when no frequency can be had.
bool ReadFrequency(const std::string& freq, const std::string& band, uint64_t& hz, std::string& reason,
                   std::string& note) {
    if (freq.empty()) {
        if (band.empty()) {
            reason = "record without FREQ or BAND";
            return false;
        }
        // Without a frequency the band's edge stands for it.
        hz = BandLowerEdgeHz(band);
        if (hz == 0) reason = "BAND \"" + band + "\" not known and no FREQ";
        return hz != 0;
    }
    uint64_t asMhz = 0, asKhz = 0;
    if (!ParseFrequencyHz(freq, 1000000, asMhz)) {
        reason = "FREQ \"" + freq + "\" not readable";
        return false;
    }
    const std::string mhzBand = BandForFrequency(asMhz);
    const std::string khzBand = ParseFrequencyHz(freq, 1000, asKhz) ? BandForFrequency(asKhz) : std::string();
    const bool khzOnBand = !khzBand.empty() && BandLowerEdgeHz(khzBand) != 0;
    hz = asMhz;
    if (band.empty()) {
        if (!khzOnBand) return true;
        reason = "FREQ \"" + freq + "\" is on no band: ADIF's FREQ is in MHz (14.2 for 14200 kHz)";
        return false;
    }
    if (EqualsIgnoreCase(band, mhzBand)) return true;
    if (khzOnBand && EqualsIgnoreCase(band, khzBand)) {
        hz = asKhz;
        note = "FREQ \"" + freq + "\" is read in kHz, on BAND " + band + " (ADIF's FREQ is in MHz: 14.2 for 14200 kHz)";
        return true;
    }
    note = "BAND \"" + band + "\" and FREQ \"" + freq + "\" disagree: the QSO is taken on FREQ's band, " + mhzBand;
    return true;
}

// Whether a record holds anything of a QSO: text after the last <EOR> that
// holds none (LoTW's <APP_LoTW_EOF>, a trailer) ends the log.
bool HoldsQsoField(const Fields& f) {
    for (const char* name : {"CALL", "QSO_DATE", "TIME_ON", "FREQ", "BAND", "MODE", "SUBMODE", "RST_SENT", "RST_RCVD",
                             "STX", "STX_STRING", "SRX", "SRX_STRING", "STATION_CALLSIGN", "OPERATOR", "MY_CALL"}) {
        if (f.count(name) != 0) return true;
    }
    return false;
}

// One side of the exchange: the report field, then the exchange fields; an
// exchange field holding both gives the report only when the report field
// is empty.
void ReadSide(const Fields& f, const char* reportField, std::initializer_list<const char*> exchangeFields,
              std::string& report, std::string& exchange) {
    report = Value(f, reportField);
    exchange = FirstValue(f, exchangeFields);
    std::string splitReport, splitExchange;
    if (SplitReportAndExchange(exchange, splitReport, splitExchange)) {
        exchange = splitExchange;
        if (report.empty()) report = splitReport;
    }
    if (report.empty()) report = "59";  // what the host fills in when no report was logged
}

bool MakeQso(const Fields& f, int line, LoggedQso& qso, std::string& reason, std::string& note) {
    qso.line = line;
    qso.call = ToUpperAscii(Value(f, "CALL"));
    if (qso.call.empty()) {
        reason = "record without CALL";
        return false;
    }
    std::string date = Value(f, "QSO_DATE"), time = Value(f, "TIME_ON");
    if (date.empty() || time.empty()) {
        reason = "record without QSO_DATE or TIME_ON";
        return false;
    }
    qso.time = ParseDateTime(date, time);
    if (qso.time.Status() != COleDateTime::valid) {
        reason = "QSO_DATE and TIME_ON \"" + date + " " + time + "\" not readable";
        return false;
    }
    if (!ReadFrequency(Value(f, "FREQ"), Value(f, "BAND"), qso.freqHz, reason, note)) return false;
    // Old logs put USB or LSB in MODE, newer ones SSB with a SUBMODE.
    qso.mode = HostMode(FirstValue(f, {"MODE", "SUBMODE"}));
    qso.ownCall = ToUpperAscii(FirstValue(f, {"STATION_CALLSIGN", "OPERATOR", "MY_CALL"}));
    ReadSide(f, "RST_SENT", {"STX_STRING", "STX"}, qso.rstSent, qso.exchSent);
    ReadSide(f, "RST_RCVD", {"SRX_STRING", "SRX"}, qso.rstRcvd, qso.exchRcvd);
    return true;
}

}  // namespace

LogFile ReadAdif(std::string_view text, size_t maxEntries) {
    LogFile log;
    log.format = LogFormat::Adif;
    log.maxEntries = maxEntries;
    text = WithoutByteOrderMark(text);
    AdifScanner scanner(text);
    // A file that does not begin with a tag has a header up to <EOH>; when
    // it has no <EOH>, its text before the first tag is skipped.
    size_t firstNonBlank = text.find_first_not_of(" \t\r\n");
    bool inHeader =
        firstNonBlank != std::string_view::npos && text[firstNonBlank] != '<' && ContainsIgnoreCase(text, "<EOH>");
    Fields record;
    int recordLine = 0;
    bool damaged = false;
    std::string name, data;
    auto finish = [&](bool closed) {
        if (record.empty() && !damaged) return;
        if (!closed && !damaged && !HoldsQsoField(record)) return;
        LoggedQso qso;
        std::string reason, note;
        if (damaged) {
            AddProblem(log, {recordLine, "record with a damaged field tag"});
        } else if (MakeQso(record, recordLine, qso, reason, note)) {
            if (!note.empty()) log.notes.push_back({recordLine, note});
            AddQso(log, std::move(qso));
        } else {
            AddProblem(log, {recordLine, closed ? reason : reason + " (not closed by <EOR>)"});
        }
        // The contest a record names, once, as a header value would.
        auto contest = record.find("CONTEST_ID");
        if (contest != record.end() && log.HeaderValue("CONTEST_ID").empty() &&
            !TrimWhiteSpace(contest->second).empty()) {
            log.header.emplace_back("CONTEST_ID", TrimWhiteSpace(contest->second));
        }
        if (!closed)
            log.incomplete.push_back({recordLine, "the last record is not closed by <EOR>: the log may be cut short"});
        record.clear();
        damaged = false;
    };
    for (;;) {
        AdifScanner::Token token = scanner.Next(name, data);
        if (token == AdifScanner::Token::End) break;
        if (inHeader) {
            if (token == AdifScanner::Token::Field && name == "EOH")
                inHeader = false;
            else if (token == AdifScanner::Token::Field)
                log.header.emplace_back(name, TrimWhiteSpace(data));
            continue;
        }
        if (record.empty() && !damaged) recordLine = scanner.TagLine();
        if (token == AdifScanner::Token::Damaged) {
            damaged = true;
            continue;
        }
        if (name == "EOR") {
            finish(true);
            if (!log.unreadable.empty()) return log;  // more records than a log may hold
        } else if (name == "EOH") {
            // A header that begins with a tag (not allowed, but common):
            // what came before <EOH> was the header.
            for (auto& [field, value] : record) log.header.emplace_back(field, TrimWhiteSpace(value));
            record.clear();
            damaged = false;
        } else {
            record[name] = data;
        }
    }
    finish(false);
    return log;
}
