/*
 * Runs scripts against plug-in functions linked into the same program. LinkedScriptHost fills the
 * table, points the native module's UI callbacks at its own context and registers the verbs. A
 * header dialog raised during an export call then prints its fields and takes the next queued
 * answer. The callbacks are shared by the whole module, so a second connection replaces the first.
 */
#include "host/linked_exports.h"

#include "cabrillo/cabrillo_header.h"
#include "host/script_fields.h"
#include "plugin/native/module_native.h"

namespace {

// Adapts GetNumberOfSets to the three-text signature of its table slot.
int STATS_CDECL LinkedExchangeCount(Text, Text, Text) { return GetNumberOfSets(); }

bool AnswerHeaderDialog(HostContext& host, CabrilloHeader& header) {
    std::vector<std::string> line = {"dialog", EscapeField(kHeaderDialogCaption)};
    for (const HeaderDialogField& field : kHeaderDialogFields) {
        line.push_back(std::string(field.key) + "=" + EscapeField(header.*field.member));
    }
    // Printed before any answer is applied, so the line shows the values the plug-in proposed.
    WriteRecord(host.out, line);
    DialogAnswer answer;
    if (!host.dialogAnswers.Pop(answer)) {
        host.out.Write("dialog-unanswered\n");
        // No queued answer counts as cancel.
        return false;
    }
    // Values queued with a cancel are dropped here and the header stays as it was.
    if (!answer.confirm) return false;
    for (const auto& [controlId, value] : answer.values) {
        // Control ids that match no header field are skipped.
        if (const HeaderDialogField* field = FindHeaderDialogFieldById(controlId)) header.*field->member = value;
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

// The context keeps references to out and errors, so they are declared before it.
LinkedScriptHost::LinkedScriptHost() : host(out, errors), interpreter(host) {
    host.exports = LinkedExportTable();
    ConnectLinkedHostUi(host);
    RegisterExportVerbs(interpreter);
}
