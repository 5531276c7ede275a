/*
 * Adjusts a dialog's finished layout in pixels: labels are widened to their measured text at the
 * cost of the boxes beside them, and the frame is shifted so that its buttons stay reachable. The
 * two steps are independent; the first works in client coordinates, the second in screen
 * coordinates.
 */
#include "cabrillo/win32/header_dialog_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "windows/unique_handle.h"

namespace {

std::wstring TextOf(HWND control) {
    // The extra character is room for the terminator; the second resize drops it again.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<size_t>(std::max(0, GetWindowTextW(control, &text[0], static_cast<int>(text.size())))));
    return text;
}

bool IsClass(HWND window, const char* name) {
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    return lstrcmpiA(className, name) == 0;
}

// A control's rectangle in the dialog's client coordinates; a combo box's
// with its list, as MoveWindow takes it.
RECT RectInDialog(HWND dialog, HWND control) {
    // With the closed height alone, a later MoveWindow would shrink the combo box's drop-down
    // list.
    RECT rect{};
    if (!IsClass(control, "ComboBox") ||
        !SendMessageW(control, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rect))) {
        GetWindowRect(control, &rect);
    }
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace

void FitLabelsToTexts(HWND dialog) {
    std::vector<HWND> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // The style bit is tested because IsWindowVisible is false for every child while the
        // dialog itself is still hidden, as it is in OnInitDialog.
        if (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) controls.push_back(child);
    }
    RECT unit{0, 0, 1, 1};
    MapDialogRect(dialog, &unit);
    const int gap = unit.right;  // one dialog unit between a label and its box
    ScopedReleaseDC dc(dialog);
    // Without the dialog's own font selected, the text would be measured in the DC's default font.
    ScopedSelectObject font(dc.Get(), reinterpret_cast<HGDIOBJ>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
    for (HWND label : controls) {
        if (!IsClass(label, "Static")) continue;
        const std::wstring text = TextOf(label);
        SIZE extent{};
        if (text.empty() || !GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent)) {
            continue;
        }
        RECT rect = RectInDialog(dialog, label);
        if (extent.cx <= rect.right - rect.left) continue;
        // Example: a label at 10 to 90 with text 100 wide ends at 110. With a gap of 2, a box at
        // 100 to 200 moves to 112 and becomes 88 wide, its right edge still at 200.
        const LONG right = rect.left + extent.cx;
        for (HWND box : controls) {
            const RECT other = RectInDialog(dialog, box);
            const bool sameLine = other.top < rect.bottom && rect.top < other.bottom;
            if (box == label || IsClass(box, "Static") || !sameLine || other.left <= rect.left ||
                other.left >= right + gap) {
                continue;
            }
            MoveWindow(box, right + gap, other.top, std::max(0L, other.right - (right + gap)), other.bottom - other.top,
                       FALSE);
        }
        MoveWindow(label, rect.left, rect.top, extent.cx, rect.bottom - rect.top, FALSE);
    }
}

void KeepButtonsOnWorkArea(HWND dialog) {
    RECT frame{};
    RECT ok{}, cancel{}, buttons{};
    if (!GetWindowRect(dialog, &frame) || !GetWindowRect(GetDlgItem(dialog, IDOK), &ok) ||
        !GetWindowRect(GetDlgItem(dialog, IDCANCEL), &cancel)) {
        return;
    }
    UnionRect(&buttons, &ok, &cancel);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor)) return;
    const RECT& work = monitor.rcWork;
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    // The outer max lets the left and top edges win when the dialog is larger than the work area.
    const LONG left = std::max(work.left, std::min(frame.left, work.right - width));
    LONG top = std::max(work.top, std::min(frame.top, work.bottom - height));
    const LONG buttonsBottom = buttons.bottom - frame.top;  // from the frame's top
    // Example: work area 0 to 728, frame 800 high, buttons ending 780 below its top. The line
    // above gives top 0; this one makes it -52, so the buttons end at 728.
    if (top + buttonsBottom > work.bottom) top = work.bottom - buttonsBottom;
    if (left != frame.left || top != frame.top) {
        SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
