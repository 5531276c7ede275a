#include "cabrillo/cabrillo_writer.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "base/output_file.h"
#include "base/text.h"

std::string OneLine(std::string value) {
    for (char& c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = ' ';
    }
    return value;
}

namespace {

// The soapbox in output form carries its own breaks, each CR LF followed by
// the next "SOAPBOX: " tag; only the text between them is cleaned.
std::string SoapboxLines(const std::string& soapbox) {
    std::string out;
    size_t from = 0;
    for (size_t br = soapbox.find("\r\n"); br != std::string::npos; br = soapbox.find("\r\n", from)) {
        out += OneLine(soapbox.substr(from, br - from)) + "\r\n";
        from = br + 2;
    }
    return out + OneLine(soapbox.substr(from));
}

// A file name has at most 255 characters, and the file written first has
// ".tmp" after the target's name. Longer, the system gives reasons that do
// not say so (Windows "No such file or directory" for an own call of 300
// characters), so the message names the length itself.
constexpr size_t kLongestName = 255 - 4;
size_t NameLength(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path.size() : path.size() - slash - 1;
}

// NONE is the dialog's "no overlay", not a Cabrillo value: no line then.
bool HasOverlay(const std::string& overlay) {
    const std::string value = TrimWhiteSpace(OneLine(overlay));
    return !value.empty() && !EqualsIgnoreCase(value, "NONE");
}

}  // namespace

std::string CabrilloModeCode(const std::string& mode) {
    if (mode == "CW") return "CW";
    if (mode == "SSB") return "PH";
    return "??";
}

void AppendQsoLine(CabrilloHeader& header, const std::string& call, int freqKhz, const std::string& modeCode,
                   const COleDateTime& time, const std::string& exchSent, const std::string& exchRcvd,
                   const std::string& rstSent, const std::string& rstRcvd) {
    // Format gives "" for a null time and "Invalid DateTime" for a bad one.
    const std::string when = time.Format("%Y-%m-%d %H%M");
    header.m_qsoLines.push_back(FormatText("QSO: %5i %2s %s %-13s %-3s %-5s  %-12s  %-3s %s\r\n", freqKhz,
                                           OneLine(modeCode).c_str(), when.c_str(), OneLine(header.m_callsign).c_str(),
                                           OneLine(rstSent).c_str(), OneLine(exchSent).c_str(), OneLine(call).c_str(),
                                           OneLine(rstRcvd).c_str(), OneLine(exchRcvd).c_str()));
}

std::string CabrilloFileText(const CabrilloHeader& h, int32_t score, const std::string& hostVersion) {
    std::string text;
    auto line = [&text](const char* tag, const std::string& value) {
        text += tag;
        text += OneLine(value);
        text += "\r\n";
    };
    text += "START-OF-LOG: 3.0\r\n";
    // Blanks typed around the call in the dialog are not part of it; the QSO
    // lines keep the call as logged.
    line("CALLSIGN: ", TrimWhiteSpace(OneLine(h.m_callsign)));
    text += "CONTEST: OK-OM-DX\r\n";  // fixed: the CONTEST box is saved, not printed
    line("CATEGORY-OPERATOR: ", h.m_categoryOperator);
    line("CATEGORY-ASSISTED: ", h.m_categoryAssisted);
    line("CATEGORY-BAND: ", h.m_categoryBand);
    line("CATEGORY-MODE: ", h.m_categoryMode);
    line("CATEGORY-POWER: ", h.m_categoryPower);
    line("CATEGORY-STATION: ", h.m_categoryStation);
    line("CATEGORY-TRANSMITTER: ", h.m_categoryTransmitter);
    if (HasOverlay(h.m_categoryOverlay)) line("CATEGORY-OVERLAY: ", TrimWhiteSpace(OneLine(h.m_categoryOverlay)));
    line("CLAIMED-SCORE: ", std::to_string(score));
    line("CLUB: ", h.m_club);
    if (h.m_writerOptions.createdBy.empty())
        line("CREATED-BY: Quor ", hostVersion);
    else
        line("CREATED-BY: ", h.m_writerOptions.createdBy);
    line("LOCATION: ", h.m_location);
    line("EMAIL: ", h.m_email);
    line("NAME: ", h.m_name);
    line("ADDRESS: ", h.m_address);
    line("ADDRESS-CITY: ", h.m_addressCity);
    line("ADDRESS-STATE-PROVINCE: ", h.m_addressStateProvince);
    line("ADDRESS-POSTALCODE: ", h.m_addressPostalCode);
    line("ADDRESS-COUNTRY: ", h.m_addressCountry);
    line("OPERATORS: ", h.m_operators);
    text += "SOAPBOX: " + SoapboxLines(h.m_soapbox) + "\r\n";
    for (const std::string& qso : h.m_qsoLines) text += qso;
    text += "END-OF-LOG:\r\n";
    return text;
}

std::string WriteLog(const CabrilloHeader& header, int32_t score, const std::string& hostVersion,
                     const WorkFolder& folder, Diagnostics& diagnostics) {
    const std::string target =
        header.m_writerOptions.fileName.empty() ? header.m_fileStem + ".cbr" : header.m_writerOptions.fileName;
    const ReplaceOutcome outcome =
        ReplaceFileWhole(folder.Files(), folder.PathOf(target), CabrilloFileText(header, score, hostVersion));
    if (outcome.replaced) return "File produced: " + target;
    const std::string reason = NameLength(target) > kLongestName
                                   ? FormatText("the file name has %zu characters, more than the %zu it may have",
                                                NameLength(target), kLongestName)
                                   : outcome.reason;
    diagnostics.Report("Cabrillo file " + target + " not written: " + reason);
    return "File not produced: " + target + " (" + reason + ")";
}

void ListExportQsos(CabrilloHeader& header, const ContestLog& log, size_t qsoCount) {
    // Each pass lists the log as it is now; lines of an earlier pass of the
    // same session would otherwise be written a second time.
    header.m_qsoLines.clear();
    const size_t count = std::min(qsoCount, log.size());
    for (size_t i = 0; i < count; ++i) {
        if (log.Keys(i).bad) continue;  // duplicates stay: the log checker scores them itself
        const CInfo qso = log[i];
        if (header.m_writerOptions.loggedReports) {
            AppendQsoLine(header, qso.m_call, qso.m_freqKhz, CabrilloModeCode(qso.m_mode), qso.Time(), qso.m_exchSent,
                          qso.m_exchRcvd, qso.m_rstSent, qso.m_rstRcvd);
        } else {
            AppendQsoLine(header, qso.m_call, qso.m_freqKhz, CabrilloModeCode(qso.m_mode), qso.Time(), qso.m_exchSent,
                          qso.m_exchRcvd);
        }
    }
}
