/*
 * Runs the DXCC window and gives its owner-drawn control a new picture at each repaint.
 * RepaintTable and a resize only invalidate the control; the WM_DRAWITEM that follows leads to
 * DrawItem, which copies what it needs from the UI state and the session and hands it to
 * PaintDxccContent. No picture is kept between paints.
 */
#include "windows/dxcc_window.h"

#include <mutex>

#include "plugin/module_session.h"
#include "resources/resource_ids.h"
#include "windows/data_windows.h"
#include "windows/dxcc_painter.h"
#include "windows/live_windows_module.h"
#include "windows/mem_dc.h"

namespace {
const PositionKeys kDxccKeys{"dxcc_x", "dxcc_y", LiveWindow::Dxcc};

DxccPicture TakePicture() {
    const UiThreadState& ui = LiveModule().ui;
    DxccPicture picture;
    picture.typedCall = ui.typedCall;
    picture.currentBand = ui.currentBand;
    {
        Session& session = ModuleSession();
        // Held only while the session's data is copied; drawing then works on the copy.
        std::lock_guard<std::mutex> guard(session.Lock());
        const SessionState& state = session.State();
        // The same test on the same copied call as in PaintDxccContent, so the part filled here is
        // the part painted.
        if (picture.typedCall.empty()) {
            if (picture.currentBand >= 0 && picture.currentBand < kBandCount) {
                picture.dxccBlock = state.WorkedDxccByBand[picture.currentBand];
            }
        } else {
            picture.prevQsoRows = state.PrevQsoTable;
        }
    }
    // The session's list stays in the order of first sight, as the scoring
    // walk wrote it (the walk rewrites only its new end); the copy is sorted
    // without holding the host's calls back.
    SortDxccBlock(picture.dxccBlock);
    return picture;
}
}  // namespace

void CCqWwInfoButton::DrawItem(const DRAWITEMSTRUCT& item) {
    const DxccPicture picture = TakePicture();
    CMemDC buffer(item.hDC);
    PaintDxccContent(buffer.Get(), item.rcItem, picture);
}

Multiplier::Multiplier() : LiveDialog(IDD_DXCC, kDxccKeys) {}

bool Multiplier::OnInitDialog() {
    const bool onTop = LiveModule().ui.windowsOnTop != 0;
    MoveToStoredPosition(onTop);
    if (onTop) MakeTopmost();
    SetLargeIcon();
    DisableCloseItem();
    return kNoFocusAtOpening;
}

void Multiplier::OnDestroy() { TellSetupDataWindowGone(); }

void Multiplier::RepaintTable() {
    // The painter fills the whole rectangle itself, so erasing first would only add flicker.
    if (HWND table = Item(IDC_DXCC_TABLE)) InvalidateRect(table, nullptr, FALSE);
}

bool Multiplier::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_SETCURSOR: SavePosition(); return false;
    case WM_SIZE: FitTableControl(Hwnd()); return false;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (wParam != IDC_DXCC_TABLE || !item) return false;
        CCqWwInfoButton::DrawItem(*item);
        result = TRUE;
        return true;
    }
    default: return false;
    }
}

void FitTableControl(HWND window) {
    HWND table = GetDlgItem(window, IDC_DXCC_TABLE);
    if (!table) return;
    RECT client;
    GetClientRect(window, &client);
    // A client area of 300 by 200 gives a control of 296 by 196 at 1, 1, which leaves 3 pixels
    // free at the right and bottom.
    MoveWindow(table, 1, 1, client.right - 4, client.bottom - 4, TRUE);
    // The wrapping and the row pitch depend on the size, so the whole control is redrawn, not just
    // a newly uncovered strip.
    InvalidateRect(table, nullptr, FALSE);
}
