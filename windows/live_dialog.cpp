#include "windows/live_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "plugin/module_session.h"
#include "plugin/win32/module_handle.h"
#include "resources/resource_ids.h"
#include "windows/live_windows_module.h"

LiveDialog::LiveDialog(int templateId, const PositionKeys& keys)
    : DialogBase(ModuleHandle(), templateId, Texts::Unicode), m_keys(keys), m_background(CreateSolidBrush(kCream)) {}

namespace {
// A window is on a screen while this much of its title bar's width, over
// the bar's whole height, lies inside a monitor's work area: enough to
// drag it and to reach its system menu.
constexpr int kReachableTitleWidth = 40;

BOOL CALLBACK CollectWorkArea(HMONITOR monitor, HDC, RECT*, LPARAM context) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) reinterpret_cast<std::vector<RECT>*>(context)->push_back(info.rcWork);
    return TRUE;
}

bool TitleBarReachable(const RECT& titleBar) {
    std::vector<RECT> workAreas;
    EnumDisplayMonitors(nullptr, nullptr, &CollectWorkArea, reinterpret_cast<LPARAM>(&workAreas));
    for (const RECT& work : workAreas) {
        RECT inside{};
        if (IntersectRect(&inside, &titleBar, &work) && inside.right - inside.left >= kReachableTitleWidth &&
            inside.top == titleBar.top && inside.bottom == titleBar.bottom) {
            return true;
        }
    }
    return false;
}

// Where the window opens when asked to open at `at`: there while its title
// bar is reachable; otherwise moved onto the nearest monitor's work area,
// whole where it fits (a position saved on a monitor that is gone, or
// written by hand).
POINT PlaceOnScreen(HWND window, POINT at) {
    RECT now{};
    POINT client{0, 0};
    if (!GetWindowRect(window, &now) || !ClientToScreen(window, &client)) return at;
    const int width = now.right - now.left;
    const int height = now.bottom - now.top;
    const int captionBottom = client.y - now.top;  // the bar ends where the client area begins
    const RECT titleBar{at.x, at.y + captionBottom - GetSystemMetrics(SM_CYCAPTION), at.x + width,
                        at.y + captionBottom};
    if (TitleBarReachable(titleBar)) return at;
    const RECT there{at.x, at.y, at.x + width, at.y + height};
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromRect(&there, MONITOR_DEFAULTTONEAREST), &info)) return at;
    const RECT& work = info.rcWork;
    POINT placed = at;
    placed.x = std::max<LONG>(work.left, std::min<LONG>(at.x, work.right - width));
    placed.y = std::max<LONG>(work.top, std::min<LONG>(at.y, work.bottom - height));
    return placed;
}
}  // namespace

void LiveDialog::MoveToStoredPosition() {
    SettingsStore& settings = ModuleSession().GetPlatform().settings;
    ScreenPoint& last = LiveModule().ui.lastWindowPos;
    last.x = settings.ReadInt(m_keys.xKey);
    last.y = settings.ReadInt(m_keys.yKey);
    // A window at the screen's very left or top edge is not restored there:
    // 0 is also what a missing key reads as.
    if (last.x == 0) last.x = m_keys.defaultX;
    if (last.y == 0) last.y = m_keys.defaultY;
    // The remembered pair keeps the stored position, so the first time the
    // mouse is over a window that had to be moved its new place is saved.
    const POINT at = PlaceOnScreen(Hwnd(), POINT{last.x, last.y});
    SetWindowPos(Hwnd(), nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void LiveDialog::MakeTopmost() {
    SetWindowPos(Hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void LiveDialog::SetLargeIcon() {
    // A resource icon is shared and never destroyed.
    HICON icon = LoadIconA(Module(), MAKEINTRESOURCEA(IDI_STATS));
    SendMessageA(Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

void LiveDialog::DisableCloseItem() {
    if (HMENU menu = GetSystemMenu(Hwnd(), FALSE)) EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_DISABLED);
}

void LiveDialog::SavePosition() {
    RECT rect;
    if (!GetWindowRect(Hwnd(), &rect)) return;
    ScreenPoint& last = LiveModule().ui.lastWindowPos;
    if (rect.left != last.x) {
        last.x = rect.left;
        WriteKey(m_keys.xKey, rect.left);
    }
    if (rect.top != last.y) {
        last.y = rect.top;
        WriteKey(m_keys.yKey, rect.top);
    }
}

bool LiveDialog::IsControlColourMessage(UINT message) {
    switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
        return true;
    default:
        return false;
    }
}

LRESULT LiveDialog::PaintControlColours(HDC dc, COLORREF textBackground) {
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, textBackground);
    return reinterpret_cast<LRESULT>(m_background.Get());
}

void LiveDialog::SetTitle(const std::wstring& text) {
    // A Unicode window: the title is kept and drawn as it is, Russian on a
    // Western system too.
    HWND window = Hwnd();
    if (!window || (window == m_titledWindow && text == m_title)) return;
    SetWindowTextW(window, text.c_str());
    m_titledWindow = window;
    m_title = text;
}

void LiveDialog::SetItemText(int id, const std::wstring& text) { SetDlgItemTextW(Hwnd(), id, text.c_str()); }

void LiveDialog::WriteKey(const char* key, int value) { WriteLiveSetting(key, value); }

void WriteLiveSetting(const char* key, int value) {
    Platform& platform = ModuleSession().GetPlatform();
    if (!platform.settings.WriteInt(key, value)) {
        platform.diagnostics.Report(std::string("settings: ") + key + " not written");
    }
}
