/*
 * Ties a C++ object to a dialog window for as long as the window lives. The object's address
 * travels through the creation call to WM_INITDIALOG, where DialogProc stores it in the window;
 * later messages find it there and go through Dispatch to the virtual handlers. WM_NCDESTROY cuts
 * the tie, so m_hwnd is null before creation and after destruction.
 */
#include "windows/dialog_base.h"

#include "windows/dialog_init_data.h"

namespace {
// Messages whose result a dialog procedure returns itself instead of
// through DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT message) {
    // For these the return value is the answer itself, such as the brush for WM_CTLCOLORSTATIC; a
    // plain TRUE would be taken for that brush.
    switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_INITDIALOG: return true;
    default: return false;
    }
}
}  // namespace

DialogBase::DialogBase(HINSTANCE module, int templateId, Texts texts)
    : m_module(module), m_templateId(templateId), m_texts(texts) {}

DialogBase::~DialogBase() {
    if (m_hwnd && !m_modal) {
        // The derived part is gone already: detach first so no message of
        // the destruction reaches it.
        SetWindowLongPtrA(m_hwnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hwnd);
    }
}

INT_PTR DialogBase::DoModal(HWND owner) {
    // Set before the call, because WM_INITDIALOG arrives inside it and a handler may already call
    // Close, which chooses by this flag.
    m_modal = true;
    const LPARAM self = reinterpret_cast<LPARAM>(this);
    if (m_texts == Texts::Unicode) {
        return DialogBoxParamW(m_module, MAKEINTRESOURCEW(m_templateId), owner, &DialogProc, self);
    }
    return DialogBoxParamA(m_module, MAKEINTRESOURCEA(m_templateId), owner, &DialogProc, self);
}

HWND DialogBase::CreateModeless(HWND owner) {
    m_modal = false;
    const LPARAM self = reinterpret_cast<LPARAM>(this);
    if (m_texts == Texts::Unicode) {
        CreateDialogParamW(m_module, MAKEINTRESOURCEW(m_templateId), owner, &DialogProc, self);
    } else {
        CreateDialogParamA(m_module, MAKEINTRESOURCEA(m_templateId), owner, &DialogProc, self);
    }
    // Null as well when the dialog destroyed itself while initialising.
    return m_hwnd;
}

bool DialogBase::OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

void DialogBase::OnOK() { Close(IDOK); }

void DialogBase::OnCancel() { Close(IDCANCEL); }

void DialogBase::OnUnhandledException() { Close(IDABORT); }

void DialogBase::Close(INT_PTR modalResult) {
    if (!m_hwnd) return;
    if (m_modal) {
        // EndDialog only marks the dialog to end, and the window goes once the handler has
        // returned; DestroyWindow below runs the whole destruction before it returns, leaving
        // m_hwnd null.
        EndDialog(m_hwnd, modalResult);
    } else {
        DestroyWindow(m_hwnd);
    }
}

INT_PTR CALLBACK DialogBase::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogBase* self = nullptr;
    if (message == WM_INITDIALOG) {
        self = reinterpret_cast<DialogBase*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->m_hwnd = hwnd;
    } else {
        self = reinterpret_cast<DialogBase*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    }
    if (!self) return FALSE;  // before WM_INITDIALOG or after detaching

    INT_PTR handled = FALSE;
    try {
        // The object is used again after this call, so a handler must not delete it, not even from
        // OnDestroy.
        handled = self->Dispatch(message, wParam, lParam);
    } catch (...) {
        OutputDebugStringA("Stats: a dialog handler failed; the dialog is closed\n");
        try {
            self->OnUnhandledException();
        } catch (...) {
            // Without this the modal loop would go on when the handler for failures throws as
            // well.
            if (self->m_modal) EndDialog(hwnd, IDABORT);
        }
        handled = FALSE;
    }
    // The window's last message: the tie is cut only after the handlers have seen it, and also
    // when one of them threw.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        self->m_hwnd = nullptr;
    }
    return handled;
}

INT_PTR DialogBase::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    // Runs ahead of OnMessage, so both it and OnInitDialog find the boxes filled. Malformed data
    // is only reported; the dialog still opens.
    if (message == WM_INITDIALOG && !ApplyDialogInitData(m_hwnd, m_module, m_templateId)) {
        OutputDebugStringA("Stats: a dialog's initialisation data is malformed\n");
    }
    LRESULT result = 0;
    if (OnMessage(message, wParam, lParam, result)) {
        if (ReturnsResultDirectly(message)) return static_cast<INT_PTR>(result);
        SetWindowLongPtrA(m_hwnd, DWLP_MSGRESULT, result);
        return TRUE;
    }
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog() ? TRUE : FALSE;
    case WM_COMMAND:
        // WM_CLOSE comes here too: the default dialog handling turns it into an IDCANCEL command.
        if (LOWORD(wParam) == IDOK) {
            OnOK();
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            OnCancel();
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY: OnDestroy(); return FALSE;
    default: return FALSE;
    }
}
