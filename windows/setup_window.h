// The setup window (dialog 123): the "View" boxes that open and close the
// three data windows, "Window on top", and the receiver of every refresh.
#pragma once

#include <cstdint>

#include "windows/data_windows.h"
#include "windows/live_dialog.h"

class Setup_CQ_WW : public LiveDialog {
public:
    Setup_CQ_WW();

    int32_t ViewDxcc = 0;
    int32_t ViewOkDistricts = 0;
    int32_t ViewOmDistricts = 0;
    int32_t OnTop = 0;

    // Each view box is checked exactly while its window is open; "Window
    // on top" shows OnTop.
    void MoveStatesToBoxes();

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnInitDialog() override;
    void OnOK() override {}  // Enter never closes the window
    void OnDestroy() override;

private:
    int32_t& ViewState(DataWindow which);
    void DataWindowsGone();
    void ToggleDataWindow(int boxId);
    void ToggleOnTop();
    void PostRefreshToSelf();
};
