/*
 * Shows the session's messages and the header dialog on the calling thread, which waits until the
 * user closes them.
 */
#include "plugin/win32/host_ui_win32.h"

#include <windows.h>

#include "cabrillo/win32/cabrillo_dialog.h"

void Win32HostUi::ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon) {
    if (icon == MessageIcon::None) {
        // The setup message: no owner, the system's default title.
        MessageBoxA(nullptr, text.c_str(), caption.empty() ? nullptr : caption.c_str(), MB_OK);
        return;
    }
    // The owner is disabled while the box is open; without an active window the handle is null.
    MessageBoxA(GetActiveWindow(), text.c_str(), caption.empty() ? nullptr : caption.c_str(),
                MB_OK | MB_ICONINFORMATION);
}

bool Win32HostUi::EditCabrilloHeader(CabrilloHeader& header) { return RunCabrilloDialog(header); }
