// The DXCC and previous-QSO window (dialog 105): one owner-drawn control
// that fills the window, drawn by CCqWwInfoButton.
#pragma once

#include "windows/live_dialog.h"

// Draws control 1016 from the session's data at each repaint.
class CCqWwInfoButton {
public:
    static void DrawItem(const DRAWITEMSTRUCT& item);
};

class Multiplier : public LiveDialog {
public:
    Multiplier();
    // Repaints the table control without erasing it first.
    void RepaintTable();

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnDestroy() override;
};

// The size handler the setup window shares: the table control, where there
// is one, follows the client area.
void FitTableControl(HWND window);
