/*
 * Chooses the reader for a log by its content and passes the text on. ReadLog drops a byte order
 * mark, turns ADX away and only then asks DetectLogFormat, because the "<" that ADX begins with
 * would otherwise count as ADIF.
 */
#include "readers/log_reader.h"

#include "base/text.h"
#include "readers/adif_reader.h"
#include "readers/cabrillo_reader.h"
#include "readers/log_fields.h"

LogFormat DetectLogFormat(std::string_view text) {
    text = WithoutByteOrderMark(text);
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && text[first] == '<') return LogFormat::Adif;
    // The format shows in a few bytes: the log is not copied to look.
    const std::string_view start = text.substr(first == std::string_view::npos ? text.size() : first, 13);
    if (EqualsIgnoreCase(start, "START-OF-LOG:")) return LogFormat::Cabrillo;
    // Searches the whole text, so it comes after the cheap tests of its beginning.
    if (ContainsIgnoreCase(text, "<EOH>") || ContainsIgnoreCase(text, "<EOR>")) return LogFormat::Adif;
    return LogFormat::Cabrillo;
}

namespace {
// ADX begins with an XML declaration or its <ADX> element.
bool IsAdx(std::string_view text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    std::string_view start = text.substr(first, 5);
    return EqualsIgnoreCase(start, "<?xml") || EqualsIgnoreCase(start.substr(0, 4), "<ADX");
}
}  // namespace

LogFile ReadLog(std::string_view text, size_t maxEntries) {
    text = WithoutByteOrderMark(text);
    if (IsAdx(text)) {
        LogFile log;
        log.format = LogFormat::Adif;
        log.unreadable = "ADX (XML) logs are not read: export ADIF or Cabrillo";
        return log;
    }
    return DetectLogFormat(text) == LogFormat::Adif ? ReadAdif(text, maxEntries) : ReadCabrillo(text, maxEntries);
}
