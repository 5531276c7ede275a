#include "windows/data_windows.h"

#include <memory>

#include "windows/district_window.h"
#include "windows/dxcc_window.h"
#include "windows/live_windows_module.h"
#include "windows/window_placement_win32.h"

namespace {
// Shown without taking the keyboard from the host's call field, where the
// operator is typing; a click in the window activates it as usual.
template <typename Window>
void Show(const std::unique_ptr<Window>& slot) {
    if (slot && slot->Hwnd() && !IsWindowVisible(slot->Hwnd())) ShowWindow(slot->Hwnd(), SW_SHOWNOACTIVATE);
}

// Brings the OK/OL window forward, once; a timer's call.
void CALLBACK RaiseOkOl(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    UiThreadState& ui = LiveModule().ui;
    if (ui.okOlWindow && ui.okOlWindow->Hwnd())
        SetWindowPos(ui.okOlWindow->Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Where the district windows are tucked, the OK/OL window in front of the
// OM window, an OM window opened while the OK/OL window is open goes behind
// it: the OK/OL window is brought forward (without activating it) a moment
// after the OM window shows. Sooner does not hold: the system puts a window
// it has just shown in front again once it is on the screen (under Wine even
// one placed behind another), after the call that showed it.
void KeepTuckedOrder() {
    UiThreadState& ui = LiveModule().ui;
    if (!ui.okOlWindow || !ui.okOlWindow->Hwnd() || !ui.omWindow || !ui.omWindow->Hwnd()) return;
    if (!OmWindowOpensFirst()) return;
    SetTimer(nullptr, 0, 100, &RaiseOkOl);
}

template <typename Window>
void Open(std::unique_ptr<Window>& slot, Showing showing) {
    slot = std::make_unique<Window>();
    slot->CreateModeless(nullptr);
    if (showing == Showing::Now) Show(slot);
}

template <typename Window>
void Close(std::unique_ptr<Window>& slot) {
    if (!slot) return;
    // Gone already when the user closed the window by itself.
    if (HWND hwnd = slot->Hwnd()) SendMessageA(hwnd, WM_CLOSE, 0, 0);
    slot.reset();
}

template <typename Window>
bool IsOpen(const std::unique_ptr<Window>& slot) {
    return slot && slot->Hwnd();
}

template <typename Window>
bool ForgetGone(std::unique_ptr<Window>& slot) {
    if (!slot || slot->Hwnd()) return false;
    slot.reset();
    return true;
}
}  // namespace

bool IsDataWindowOpen(DataWindow which) {
    UiThreadState& ui = LiveModule().ui;
    switch (which) {
    case DataWindow::Dxcc: return IsOpen(ui.dxccWindow);
    case DataWindow::OkOl: return IsOpen(ui.okOlWindow);
    case DataWindow::Om: return IsOpen(ui.omWindow);
    }
    return false;
}

bool ForgetDataWindowsGone(DataWindow& gone) {
    UiThreadState& ui = LiveModule().ui;
    if (ForgetGone(ui.dxccWindow)) {
        gone = DataWindow::Dxcc;
    } else if (ForgetGone(ui.okOlWindow)) {
        gone = DataWindow::OkOl;
    } else if (ForgetGone(ui.omWindow)) {
        gone = DataWindow::Om;
    } else {
        return false;
    }
    return true;
}

void TellSetupDataWindowGone() {
    // A post: the window's object must not be dropped inside its own
    // destruction. During the shutdown the setup window is going too, and
    // the post goes nowhere.
    if (HWND setup = LiveModule().setupHandle.load()) PostMessageW(setup, WM_STATS_DATA_WINDOW_GONE, 0, 0);
}

void OpenDataWindow(DataWindow which, Showing showing) {
    UiThreadState& ui = LiveModule().ui;
    switch (which) {
    case DataWindow::Dxcc: Open(ui.dxccWindow, showing); break;
    case DataWindow::OkOl: Open(ui.okOlWindow, showing); break;
    case DataWindow::Om:
        Open(ui.omWindow, showing);
        if (showing == Showing::Now) KeepTuckedOrder();
        break;
    }
}

void ShowDataWindow(DataWindow which) {
    UiThreadState& ui = LiveModule().ui;
    switch (which) {
    case DataWindow::Dxcc: Show(ui.dxccWindow); break;
    case DataWindow::OkOl: Show(ui.okOlWindow); break;
    case DataWindow::Om:
        Show(ui.omWindow);
        KeepTuckedOrder();
        break;
    }
}

void CloseDataWindow(DataWindow which) {
    UiThreadState& ui = LiveModule().ui;
    switch (which) {
    case DataWindow::Dxcc: Close(ui.dxccWindow); break;
    case DataWindow::OkOl: Close(ui.okOlWindow); break;
    case DataWindow::Om: Close(ui.omWindow); break;
    }
}

void CloseDataWindows() {
    for (DataWindow which : {DataWindow::Dxcc, DataWindow::OkOl, DataWindow::Om}) CloseDataWindow(which);
}

const char* ViewKey(DataWindow which) {
    switch (which) {
    case DataWindow::Dxcc: return "setup_view_multiplier";
    case DataWindow::OkOl: return "setup_view_ok_d";
    case DataWindow::Om: return "setup_view_om_d";
    }
    return "";
}
