#include "windows/live_dialog.h"

#include <string>

#include "plugin/module_session.h"
#include "plugin/win32/module_handle.h"
#include "resources/resource_ids.h"
#include "windows/live_windows_module.h"
#include "windows/window_placement_win32.h"

LiveDialog::LiveDialog(int templateId, const PositionKeys& keys)
    : DialogBase(ModuleHandle(), templateId, Texts::Unicode), m_keys(keys), m_background(CreateSolidBrush(kCream)) {}

void LiveDialog::MoveToStoredPosition(bool topmost) {
    SettingsStore& settings = ModuleSession().GetPlatform().settings;
    ScreenPoint& last = LiveModule().ui.lastWindowPos;
    const int savedX = settings.ReadInt(m_keys.xKey);
    const int savedY = settings.ReadInt(m_keys.yKey);
    // A window at the screen's very left or top edge is not restored there:
    // 0 is also what a missing key reads as, and means the first-time place.
    const RECT frame = PlaceLiveWindow(Hwnd(), m_keys.kind, savedX, savedY, topmost);
    // The remembered pair keeps a stored position, so the first time the
    // mouse is over a window that had to be moved its new place is saved.
    last.x = savedX != 0 ? savedX : frame.left;
    last.y = savedY != 0 ? savedY : frame.top;
    RECT now{};
    GetWindowRect(Hwnd(), &now);
    // Only a first-time place may be narrower than the template (the DXCC
    // window's sizing frame, to the room left beside the district windows).
    const bool sized = frame.right - frame.left != now.right - now.left;
    SetWindowPos(Hwnd(), nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                 (sized ? 0 : SWP_NOSIZE) | SWP_NOZORDER | SWP_NOACTIVATE);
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
    case WM_CTLCOLORSCROLLBAR: return true;
    default: return false;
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
