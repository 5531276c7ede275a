#include "cabrillo/win32/cabrillo_dialog.h"

#include <windows.h>

#include <string>

#include "cabrillo/header_fields.h"
#include "cabrillo/win32/header_dialog_layout.h"
#include "plugin/win32/module_handle.h"
#include "resources/resource_ids.h"
#include "windows/dialog_base.h"

namespace {

std::string ControlText(HWND control) {
    const int length = GetWindowTextLengthA(control);
    if (length <= 0) return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const int copied = GetWindowTextA(control, &text[0], length + 1);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

class Cabrillo : public DialogBase {
public:
    explicit Cabrillo(CabrilloHeader& values) : DialogBase(ModuleHandle(), IDD_CABRILLO), m_values(values) {}

protected:
    bool OnInitDialog() override {
        FitLabelsToTexts(Hwnd());
        KeepButtonsOnWorkArea(Hwnd());
        // The lists are in the boxes already (the template's init data).
        for (const HeaderDialogField& field : kHeaderDialogFields) {
            const std::string& value = m_values.*field.member;
            HWND control = Item(field.controlId);
            // A combo box selects the first item that begins with the value,
            // in any letter case; a value no item begins with is shown as
            // typed text.
            if (field.combo && SendMessageA(control, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                            reinterpret_cast<LPARAM>(value.c_str())) != CB_ERR) {
                continue;
            }
            SetWindowTextA(control, value.c_str());
        }
        // The focus goes to the first tab stop, the soapbox, with the caret
        // after its text: the system would select the whole text, and the
        // first key pressed would replace the saved soapbox.
        HWND soapbox = Item(IDC_CABRILLO_SOAPBOX);
        SetFocus(soapbox);
        const LRESULT length = SendMessageA(soapbox, WM_GETTEXTLENGTH, 0, 0);
        SendMessageA(soapbox, EM_SETSEL, static_cast<WPARAM>(length), length);
        SendMessageA(soapbox, EM_SCROLLCARET, 0, 0);
        return false;
    }

    void OnOK() override {
        // Every box, CLAIMED too: the header logic puts the shown score back.
        for (const HeaderDialogField& field : kHeaderDialogFields) {
            m_values.*field.member = ControlText(Item(field.controlId));
        }
        DialogBase::OnOK();
    }

private:
    CabrilloHeader& m_values;
};

}  // namespace

bool RunCabrilloDialog(CabrilloHeader& header) {
    // The values change only on OK. Owned by the host's active window, which
    // stays disabled meanwhile. A dialog that could not be created (-1)
    // counts as cancelled.
    Cabrillo dialog(header);
    return dialog.DoModal(GetActiveWindow()) == IDOK;
}
