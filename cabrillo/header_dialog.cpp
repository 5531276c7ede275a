#include "cabrillo/header_dialog.h"

#include "base/text.h"
#include "cabrillo/cabrillo_writer.h"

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
    return c < 0x20 || c == 0x7F || c == '<' || c == '>' || c == ':' || c == '"' || c == '|' || c == '?' || c == '*';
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
// The fields kept in the settings file, in the order they are written. Those
// read back fill the dialog; the categories and the contest are saved but
// deliberately not read: they start from fixed values every time.
struct StoredField {
    const char* key;
    std::string CabrilloHeader::*member;
    bool readBack;
};
const StoredField kStoredFields[] = {
    {"Operators", &CabrilloHeader::m_operators, true},
    {"Name", &CabrilloHeader::m_name, true},
    {"Address", &CabrilloHeader::m_address, true},
    {"Address_City", &CabrilloHeader::m_addressCity, true},
    {"Address_St_Prov", &CabrilloHeader::m_addressStateProvince, true},
    {"Address_PostalCode", &CabrilloHeader::m_addressPostalCode, true},
    {"Address_Country", &CabrilloHeader::m_addressCountry, true},
    {"Category", &CabrilloHeader::m_categoryOperator, false},
    {"Category_Overlay", &CabrilloHeader::m_categoryOverlay, false},
    {"Contest", &CabrilloHeader::m_contest, false},
    {"Email", &CabrilloHeader::m_email, true},
    {"Club", &CabrilloHeader::m_club, true},
};

// A failed write leaves the old value for the next session; the export of
// this session does not depend on it, so it is only noticed.
void WriteSetting(SettingsStore& settings, Diagnostics* diagnostics, const char* key, const std::string& value) {
    if (!settings.WriteText(key, value) && diagnostics)
        diagnostics->Report(std::string("settings: ") + key + " not written");
}

// The dialog edits a copy; on OK everything but CLAIMED (shown for
// information only) and the stem comes back. (The copy has no QSO lines,
// and the caller empties them anyway.)
void CopyEditedFields(CabrilloHeader& header, CabrilloHeader&& edited) {
    std::string claimed = std::move(header.m_claimed);
    std::string fileStem = std::move(header.m_fileStem);
    header = std::move(edited);
    header.m_claimed = std::move(claimed);
    header.m_fileStem = std::move(fileStem);
}
}  // namespace

int RunHeaderDialog(CabrilloHeader& header, const std::string& ownCall, SettingsStore& settings,
                    CabrilloHeaderEditor& editor, Diagnostics* diagnostics) {
    header.m_callsign = ownCall;
    // Fixed before the dialog: a call edited there changes the file's lines,
    // not its name.
    header.m_fileStem = MakeFileStem(ownCall);

    // The operators default to the own call; every other field to nothing.
    for (const StoredField& f : kStoredFields) {
        if (!f.readBack) continue;
        header.*f.member = settings.ReadText(f.key, f.member == &CabrilloHeader::m_operators ? ownCall : "");
    }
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

    // Stored form keeps line breaks as <CR> and <LF>; the box wants them real.
    header.m_soapbox = ReplaceAll(ReplaceAll(settings.ReadText("SoapBox", ""), "<CR>", "\r"), "<LF>", "\n");

    // The copy leaves out the lines of an earlier export: nobody edits them.
    std::vector<std::string> qsoLines = std::move(header.m_qsoLines);
    CabrilloHeader edited = header;
    header.m_qsoLines = std::move(qsoLines);
    if (!editor.EditCabrilloHeader(edited)) return 0;
    CopyEditedFields(header, std::move(edited));

    const std::string storedSoapbox = ReplaceAll(ReplaceAll(header.m_soapbox, "\r", "<CR>"), "\n", "<LF>");
    // A line break typed into a one-line box would start a line of its own
    // in the settings file and cut the value there: the field is stored as
    // the Cabrillo file shows it, breaks as blanks.
    for (const StoredField& f : kStoredFields) WriteSetting(settings, diagnostics, f.key, OneLine(header.*f.member));
    WriteSetting(settings, diagnostics, "SoapBox", storedSoapbox);

    // Output form: every stored line break starts a new "SOAPBOX: " line of
    // the file (the writer prints the first tag and the last CR LF).
    header.m_soapbox = ReplaceAll(ReplaceAll(storedSoapbox, "<CR>", "\r\nSOAPBOX: "), "<LF>", "");
    header.m_qsoLines.clear();
    return 1;
}
