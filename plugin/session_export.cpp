/*
 * Lists the QSO lines in the Cabrillo state before the writer uses them, with the score GetResult
 * has already stored.
 */
#include "plugin/session_export.h"

#include <string>

#include "cabrillo/cabrillo_writer.h"

void RunExportPass(SessionState& state, size_t qsoCount, const WorkFolder& folder, Platform& platform) {
    ListExportQsos(state.Cabrillo, state.QsoLog, qsoCount);
    const std::string message = WriteLog(state.Cabrillo, state.Score, state.HostVersion, folder, platform.diagnostics);
    platform.ui.ShowMessage("Output", message, MessageIcon::Information);
}
