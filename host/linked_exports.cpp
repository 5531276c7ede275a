#include "host/linked_exports.h"

#include "cabrillo/cabrillo_header.h"
#include "host/script_fields.h"
#include "plugin/native/module_native.h"

namespace {

int STATS_CDECL LinkedExchangeCount(Text, Text, Text) { return GetNumberOfSets(); }

// The header field behind each control of the dialog.
std::string* HeaderMember(CabrilloHeader& h, int controlId) {
    switch (controlId) {
        case 1009: return &h.m_contest;
        case 1010: return &h.m_callsign;
        case 1008: return &h.m_claimed;
        case 1013: return &h.m_categoryOperator;
        case 1024: return &h.m_location;
        case 1014: return &h.m_categoryBand;
        case 1016: return &h.m_categoryAssisted;
        case 1020: return &h.m_categoryMode;
        case 1023: return &h.m_categoryOverlay;
        case 1021: return &h.m_categoryPower;
        case 1025: return &h.m_categoryStation;
        case 1022: return &h.m_categoryTransmitter;
        case 1007: return &h.m_name;
        case 1002: return &h.m_address;
        case 1003: return &h.m_addressCity;
        case 1011: return &h.m_addressStateProvince;
        case 1012: return &h.m_addressPostalCode;
        case 1015: return &h.m_addressCountry;
        case 1006: return &h.m_operators;
        case 1005: return &h.m_club;
        case 1001: return &h.m_soapbox;
        case 1004: return &h.m_email;
        default: return nullptr;
    }
}

bool AnswerHeaderDialog(HostContext& host, CabrilloHeader& header) {
    std::vector<std::string> line = {"dialog", EscapeField(kHeaderDialogCaption)};
    for (const HeaderDialogField& field : kHeaderDialogFields) {
        line.push_back(std::string(field.key) + "=" + EscapeField(*HeaderMember(header, field.controlId)));
    }
    WriteRecord(host.out, line);
    DialogAnswer answer;
    if (!host.dialogAnswers.Pop(answer)) {
        host.out.Write("dialog-unanswered\n");
        return false;
    }
    if (!answer.confirm) return false;
    // The real dialog drops an edited CLAIMED on OK.
    for (const auto& [controlId, value] : answer.values) {
        if (controlId != 1008) *HeaderMember(header, controlId) = value;
    }
    return true;
}

}  // namespace

ExportTable LinkedExportTable() {
    ExportTable t;
    t.setVersion = setVersion;
    t.GetNumberOfSets = GetNumberOfSets;
    t.GetSetName = GetSetName;
    t.SetupSet0 = SetupSet0;
    t.ResetStats0 = ResetStats0;
    t.AddData0 = AddData0;
    t.RemoveData0 = RemoveData0;
    t.CheckCall0 = CheckCallFunc0;
    t.IsValidExchg0 = StatsIsValidExchg0;
    t.GetExchgCount0 = LinkedExchangeCount;
    t.GetResult0 = GetResult0;
    return t;
}

void ConnectLinkedHostUi(HostContext& host) {
    CallbackHostUi& ui = ModuleNativePlatform().ui;
    ui.onMessage = [&host](const std::string& caption, const std::string& text) {
        // An empty caption shows the system's default title, as on Windows.
        WriteRecord(host.out, {"message", EscapeField(caption.empty() ? "Error" : caption), EscapeField(text)});
    };
    ui.onHeaderDialog = [&host](CabrilloHeader& header) { return AnswerHeaderDialog(host, header); };
}

void DisconnectLinkedHostUi() {
    CallbackHostUi& ui = ModuleNativePlatform().ui;
    ui.onMessage = nullptr;
    ui.onHeaderDialog = nullptr;
}
