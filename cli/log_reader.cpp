/*
 * Chooses the reader from the log's text alone, never from a file name, and hands it the whole
 * text.
 */
#include "cli/log_reader.h"

#include "base/text.h"
#include "cli/adif_reader.h"
#include "cli/cabrillo_reader.h"

LogFormat DetectLogFormat(std::string_view text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && text[first] == '<') return LogFormat::Adif;
    std::string upper = ToUpperAscii(text);
    // compare throws on a start beyond the end, so empty or blank text is compared from 0.
    if (upper.compare(first == std::string_view::npos ? 0 : first, 13, "START-OF-LOG:") == 0) return LogFormat::Cabrillo;
    if (upper.find("<EOH>") != std::string::npos || upper.find("<EOR>") != std::string::npos) return LogFormat::Adif;
    return LogFormat::Cabrillo;
}

LogFile ReadLog(std::string_view text) {
    return DetectLogFormat(text) == LogFormat::Adif ? ReadAdif(text) : ReadCabrillo(text);
}
