// A thin base for dialogs built from a template in a module's resources,
// modal or modeless. The dialog procedure keeps `this` in the window's user
// data, hands each message to OnMessage first and then to the small virtual
// handlers, and stops every exception at the Win32 boundary: none may
// unwind through the system's dialog manager.
#pragma once

#include <windows.h>

class DialogBase {
public:
    // How the window keeps and draws its texts: an ANSI dialog takes the
    // host's 8-bit texts as they are; a Unicode one shows any script in its
    // title bar (an ANSI dialog's title goes through the system's code page).
    enum class Texts { Ansi, Unicode };

    DialogBase(HINSTANCE module, int templateId, Texts texts = Texts::Ansi);
    // A modeless dialog still open is destroyed (call on its own thread).
    virtual ~DialogBase();
    DialogBase(const DialogBase&) = delete;
    DialogBase& operator=(const DialogBase&) = delete;

    // Runs the dialog's modal loop; the owner stays disabled meanwhile.
    // Returns what EndDialog was given, or -1 when the dialog could not be
    // created.
    INT_PTR DoModal(HWND owner);
    // Creates the dialog and returns at once; null when it could not be
    // created. The caller's message loop should pass its messages through
    // IsDialogMessage(Hwnd(), ...) for keyboard navigation.
    HWND CreateModeless(HWND owner);

    HWND Hwnd() const { return m_hwnd; }
    HINSTANCE Module() const { return m_module; }

protected:
    // Sees every message first (after WM_INITDIALOG has attached the
    // object). Return true when handled, with the message's result in
    // `result`.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // After the combo and list boxes got the template's initialisation data.
    // Return true to let the system focus the first tab stop.
    virtual bool OnInitDialog() { return true; }
    // IDOK and IDCANCEL (Enter, Escape, the close box). Defaults: EndDialog
    // for a modal dialog, DestroyWindow for a modeless one.
    virtual void OnOK();
    virtual void OnCancel();
    // The window is going away; Hwnd() is still valid here.
    virtual void OnDestroy() {}
    // A handler threw. Default: a modal dialog ends with IDABORT, a modeless
    // one is destroyed.
    virtual void OnUnhandledException();

    // Ends the dialog the right way for how it was started.
    void Close(INT_PTR modalResult);
    HWND Item(int id) const { return GetDlgItem(m_hwnd, id); }

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    HINSTANCE m_module;
    int m_templateId;
    Texts m_texts;
    HWND m_hwnd = nullptr;
    bool m_modal = false;
};
