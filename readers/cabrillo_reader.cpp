#include "readers/cabrillo_reader.h"

#include <cctype>

#include "base/text.h"
#include "readers/log_fields.h"

namespace {

std::vector<std::string> Fields(std::string_view text) {
    std::vector<std::string> fields;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) fields.emplace_back(text.substr(start, i - start));
    }
    return fields;
}

bool LooksLikeCall(const std::string& s) {
    bool letter = false, digit = false;
    for (char c : s) {
        letter |= std::isalpha(static_cast<unsigned char>(c)) != 0;
        digit |= std::isdigit(static_cast<unsigned char>(c)) != 0;
    }
    return letter && digit;
}

// A phone report: readability 1-5, strength 1-9.
bool LooksLikeReport(const std::string& s) {
    return s.size() == 2 && s[0] >= '1' && s[0] <= '5' && s[1] >= '1' && s[1] <= '9';
}

// Cabrillo frequencies are kHz; below 1000 they are the band designators of
// the VHF bands in MHz (50, 144), with G they are GHz (1.2G).
bool CabrilloFrequencyHz(const std::string& text, uint64_t& hz) {
    if (!text.empty() && (text.back() == 'G' || text.back() == 'g')) {
        return ParseFrequencyHz(std::string_view(text).substr(0, text.size() - 1), 1000000000u, hz);
    }
    if (!ParseFrequencyHz(text, 1000, hz)) return false;
    if (hz < 1000000) return ParseFrequencyHz(text, 1000000, hz);
    return true;
}

struct ExchangeSide {
    std::string rst = "59";  // what the host fills in when no report was logged
    std::string exch;
};

ExchangeSide ReadSide(const std::vector<std::string>& f, bool reportLayout) {
    ExchangeSide side;
    if (f.size() >= 2) {
        side.rst = f[0];
        side.exch = f[1];
    } else if (f.size() == 1) {
        // In a log that carries reports a lone report means the number is
        // missing; without reports the lone field is the exchange.
        if (reportLayout && LooksLikeReport(f[0]))
            side.rst = f[0];
        else
            side.exch = f[0];
    }
    return side;
}

bool ReadQsoLine(const std::string& value, int line, LoggedQso& qso, std::string& reason) {
    std::vector<std::string> t = Fields(value);
    if (t.size() < 6) {
        reason = "QSO line too short (" + std::to_string(t.size()) +
                 " fields): frequency, mode, date, time and both calls are needed";
        return false;
    }
    qso.line = line;
    if (!CabrilloFrequencyHz(t[0], qso.freqHz)) {
        reason = "frequency \"" + t[0] + "\" not readable";
        return false;
    }
    qso.mode = HostMode(t[1]);
    qso.time = ParseDateTime(t[2], t[3]);
    if (qso.time.Status() != COleDateTime::valid) {
        reason = "date and time \"" + t[2] + " " + t[3] + "\" not readable";
        return false;
    }
    std::vector<std::string> rest(t.begin() + 4, t.end());
    qso.ownCall = ToUpperAscii(rest[0]);
    // The worked call is the first field after the own call that looks like
    // a call; reports, numbers and district codes never do. A log without
    // such a field splits evenly.
    size_t c = 1;
    while (c < rest.size() && !LooksLikeCall(rest[c])) ++c;
    if (c == rest.size()) {
        if (rest.size() % 2 != 0) {
            reason = "worked call not found";
            return false;
        }
        c = rest.size() / 2;
    }
    qso.call = ToUpperAscii(rest[c]);
    std::vector<std::string> sent(rest.begin() + 1, rest.begin() + static_cast<long>(c));
    std::vector<std::string> rcvd(rest.begin() + static_cast<long>(c) + 1, rest.end());
    // Multi-transmitter logs end the line with the transmitter, 0 or 1.
    if (rcvd.size() == sent.size() + 1 && (rcvd.back() == "0" || rcvd.back() == "1")) rcvd.pop_back();
    bool reportLayout = sent.size() >= 2 || rcvd.size() >= 2;
    ExchangeSide s = ReadSide(sent, reportLayout), r = ReadSide(rcvd, reportLayout);
    qso.rstSent = s.rst;
    qso.exchSent = s.exch;
    qso.rstRcvd = r.rst;
    qso.exchRcvd = r.exch;
    return true;
}

}  // namespace

LogFile ReadCabrillo(std::string_view text, size_t maxEntries) {
    LogFile log;
    log.format = LogFormat::Cabrillo;
    log.maxEntries = maxEntries;
    const std::string_view body = WithoutByteOrderMark(text);
    bool ended = false;
    int lineNumber = 0;
    size_t at = 0;
    std::string_view raw;
    while (NextLine(body, at, raw)) {
        ++lineNumber;
        std::string line = TrimWhiteSpace(raw);
        if (line.empty()) continue;
        size_t colon = line.find(':');
        if (colon == std::string::npos) {
            if (!AddProblem(log, {lineNumber, "not a Cabrillo line (no TAG:)"})) return log;
            continue;
        }
        std::string tag = ToUpperAscii(TrimWhiteSpace(std::string_view(line).substr(0, colon)));
        std::string value = TrimWhiteSpace(std::string_view(line).substr(colon + 1));
        if (tag == "X-QSO") continue;  // left out of the score by the operator
        if (tag == "END-OF-LOG") {
            ended = true;
            continue;
        }
        if (tag != "QSO") {
            log.header.emplace_back(tag, value);
            continue;
        }
        LoggedQso qso;
        std::string reason;
        if (!(ReadQsoLine(value, lineNumber, qso, reason) ? AddQso(log, std::move(qso))
                                                          : AddProblem(log, {lineNumber, reason}))) {
            return log;
        }
    }
    if (!ended) {
        log.incomplete.push_back({lineNumber, "the log ends without END-OF-LOG: it may be cut short"});
    }
    return log;
}
