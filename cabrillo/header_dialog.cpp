#include "cabrillo/header_dialog.h"

#include "base/text.h"

std::string ReplaceAll(const std::string& text, const std::string& oldText, const std::string& newText) {
    if (oldText == newText || oldText.empty()) return text;
    std::string result;
    size_t from = 0;
    for (size_t match = text.find(oldText); match != std::string::npos; match = text.find(oldText, from)) {
        result.append(text, from, match - from);
        result += newText;
        from = match + oldText.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

namespace {
bool IsForbiddenInFileName(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '<' || c == '>' || c == ':' || c == '"' || c == '|' || c == '?' ||
           c == '*';
}

// CON, PRN, AUX, NUL, COM1-COM9 and LPT1-LPT9 name devices in every folder
// and with any extension, so "CON.cbr" can never be a file.
bool IsDeviceName(const std::string& name) {
    const std::string upper = ToUpperAscii(name);
    for (const char* device : {"CON", "PRN", "AUX", "NUL"}) {
        if (upper == device) return true;
    }
    return upper.size() == 4 && (upper.compare(0, 3, "COM") == 0 || upper.compare(0, 3, "LPT") == 0) &&
           upper[3] >= '1' && upper[3] <= '9';
}
}  // namespace

std::string MakeFileStem(const std::string& ownCall) {
    std::string stem = TrimWhiteSpace(ReplaceAll(ReplaceAll(ownCall, "/", "_"), "\\", "_"));
    if (stem.empty()) return "VELK";
    for (char& c : stem) {
        if (IsForbiddenInFileName(static_cast<unsigned char>(c))) c = '_';
    }
    // The system reads the part before the first dot as the device name.
    const size_t dot = stem.find('.');
    const size_t baseLength = dot == std::string::npos ? stem.size() : dot;
    if (IsDeviceName(stem.substr(0, baseLength))) stem.insert(baseLength, "_");
    return stem;
}

namespace {
// A failed write leaves the old value for the next session; the export of
// this session does not depend on it, so it is only noticed.
void WriteSetting(SettingsStore& settings, Diagnostics* diagnostics, const char* key, const std::string& value) {
    if (!settings.WriteText(key, value) && diagnostics) diagnostics->Report(std::string("settings: ") + key + " not written");
}

// The dialog edits a copy; on OK everything but CLAIMED (shown for
// information only), the stem and the prepared lines comes back.
void CopyEditedFields(CabrilloHeader& header, CabrilloHeader&& edited) {
    std::string claimed = std::move(header.m_claimed);
    std::string fileStem = std::move(header.m_fileStem);
    std::vector<std::string> qsoLines = std::move(header.m_qsoLines);
    header = std::move(edited);
    header.m_claimed = std::move(claimed);
    header.m_fileStem = std::move(fileStem);
    header.m_qsoLines = std::move(qsoLines);
}
}  // namespace

int RunHeaderDialog(CabrilloHeader& header, const std::string& ownCall, SettingsStore& settings, HostUi& ui,
                    Diagnostics* diagnostics) {
    header.m_callsign = ownCall;
    // Fixed before the dialog: a call edited there changes the file's lines,
    // not its name.
    header.m_fileStem = MakeFileStem(ownCall);

    header.m_operators = settings.ReadText("Operators", ownCall);
    header.m_name = settings.ReadText("Name", "");
    header.m_address = settings.ReadText("Address", "");
    header.m_addressCity = settings.ReadText("Address_City", "");
    header.m_addressStateProvince = settings.ReadText("Address_St_Prov", "");
    header.m_addressPostalCode = settings.ReadText("Address_PostalCode", "");
    header.m_addressCountry = settings.ReadText("Address_Country", "");
    header.m_claimed = settings.ReadText("Claimed", "");

    // Categories, location and contest start from these every time; what
    // was confirmed last is saved but deliberately not read back.
    header.m_contest = "OK-OM-DX";
    header.m_categoryOperator = "SINGLE-OP";
    header.m_categoryOverlay = "NONE";
    header.m_categoryMode = "SSB";
    header.m_categoryBand = "ALL";
    header.m_categoryPower = "HIGH";
    header.m_categoryTransmitter = "ONE";
    header.m_location = "DX";
    header.m_categoryStation = "FIXED";
    header.m_categoryAssisted = "NON-ASSISTED";

    header.m_email = settings.ReadText("Email", "");
    header.m_club = settings.ReadText("Club", "");
    // Stored form keeps line breaks as <CR> and <LF>; the box wants them real.
    header.m_soapbox = ReplaceAll(ReplaceAll(settings.ReadText("SoapBox", ""), "<CR>", "\r"), "<LF>", "\n");

    // The copy leaves out the lines of an earlier export: nobody edits them.
    std::vector<std::string> qsoLines = std::move(header.m_qsoLines);
    CabrilloHeader edited = header;
    header.m_qsoLines = std::move(qsoLines);
    if (!ui.EditCabrilloHeader(edited)) return 0;
    CopyEditedFields(header, std::move(edited));

    const std::string storedSoapbox = ReplaceAll(ReplaceAll(header.m_soapbox, "\r", "<CR>"), "\n", "<LF>");
    WriteSetting(settings, diagnostics, "Operators", header.m_operators);
    WriteSetting(settings, diagnostics, "Name", header.m_name);
    WriteSetting(settings, diagnostics, "Address", header.m_address);
    WriteSetting(settings, diagnostics, "Address_City", header.m_addressCity);
    WriteSetting(settings, diagnostics, "Address_St_Prov", header.m_addressStateProvince);
    WriteSetting(settings, diagnostics, "Address_PostalCode", header.m_addressPostalCode);
    WriteSetting(settings, diagnostics, "Address_Country", header.m_addressCountry);
    WriteSetting(settings, diagnostics, "Category", header.m_categoryOperator);
    WriteSetting(settings, diagnostics, "Category_Overlay", header.m_categoryOverlay);
    WriteSetting(settings, diagnostics, "Contest", header.m_contest);
    WriteSetting(settings, diagnostics, "Email", header.m_email);
    WriteSetting(settings, diagnostics, "Club", header.m_club);
    WriteSetting(settings, diagnostics, "SoapBox", storedSoapbox);

    // Output form: every stored line break starts a new "SOAPBOX: " line of
    // the file (the writer prints the first tag and the last CR LF).
    header.m_soapbox = ReplaceAll(ReplaceAll(storedSoapbox, "<CR>", "\r\nSOAPBOX: "), "<LF>", "");
    header.m_qsoLines.clear();
    return 1;
}
