#include "readers/log_reader.h"

#include "base/text.h"
#include "readers/adif_reader.h"
#include "readers/cabrillo_reader.h"

LogFormat DetectLogFormat(std::string_view text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && text[first] == '<') return LogFormat::Adif;
    // The format shows in a few bytes: the log is not copied to look.
    const std::string_view start = text.substr(first == std::string_view::npos ? text.size() : first, 13);
    if (EqualsIgnoreCase(start, "START-OF-LOG:")) return LogFormat::Cabrillo;
    if (ContainsIgnoreCase(text, "<EOH>") || ContainsIgnoreCase(text, "<EOR>")) return LogFormat::Adif;
    return LogFormat::Cabrillo;
}

LogFile ReadLog(std::string_view text) {
    return DetectLogFormat(text) == LogFormat::Adif ? ReadAdif(text) : ReadCabrillo(text);
}
