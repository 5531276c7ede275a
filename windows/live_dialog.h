// What the four live windows share: they run on the UI thread, reopen where
// they were last seen and save their position whenever the mouse is over
// them, through the one remembered position all four share.
#pragma once

#include <windows.h>

#include <string>

#include "live/window_places.h"
#include "windows/dialog_base.h"
#include "windows/unique_handle.h"

struct PositionKeys {
    const char* xKey;
    const char* yKey;
    LiveWindow kind;  // whose first-time place a stored 0 or a missing key means
};

class LiveDialog : public DialogBase {
public:
    // A refresh follows every call check and sets the titles again: an
    // unchanged title is not sent to the window a second time.
    void SetTitle(const std::wstring& text);

protected:
    LiveDialog(int templateId, const PositionKeys& keys);

    // Loads the stored position into the shared pair and moves the window
    // where it opens (window_placement_win32.h), keeping its z-order.
    // `topmost`: the window is about to be made a topmost one.
    void MoveToStoredPosition(bool topmost);
    // Topmost without moving, sizing or activating.
    void MakeTopmost();
    void SetLargeIcon();
    // Disables (without greying) the system menu's Close item, so that the
    // title-bar close box does nothing.
    void DisableCloseItem();
    // Position saving on a set-cursor message; the message then goes on to
    // the default handling.
    void SavePosition();
    // The colours of the windows: black text on the given background, the
    // window's cream brush behind.
    LRESULT PaintControlColours(HDC dc, COLORREF textBackground);
    // The control-colour messages of the dialog and all its controls.
    static bool IsControlColourMessage(UINT message);
    void SetItemText(int id, const std::wstring& text);
    void WriteKey(const char* key, int value);

private:
    PositionKeys m_keys;
    UniqueHbrush m_background;
    HWND m_titledWindow = nullptr;  // the window m_title was last set on
    std::wstring m_title;
};

// Writes one of the live windows' keys; a failed write is reported.
void WriteLiveSetting(const char* key, int value);

constexpr COLORREF kCream = RGB(255, 250, 198);

// What the live windows' OnInitDialog returns: no control of theirs takes
// the focus as they open. Focusing a control of the still hidden window
// would activate it, and the keyboard belongs to the host's call field; a
// click in the window activates it and focuses its first control as usual.
constexpr bool kNoFocusAtOpening = false;
