#include "cabrillo/win32/cabrillo_dialog.h"

#include <windows.h>

#include <string>

#include "plugin/win32/module_handle.h"
#include "resources/resource_ids.h"
#include "windows/dialog_base.h"

namespace {

enum class Kind { Edit, Combo };

struct Binding {
    int controlId;
    Kind kind;
    std::string CabrilloHeader::*field;
};

// Every box of the dialog and the header field it shows. CLAIMED is shown
// for information; what is typed there is not taken.
const Binding kBindings[] = {
    {IDC_CABRILLO_CONTEST, Kind::Edit, &CabrilloHeader::m_contest},
    {IDC_CABRILLO_CALLSIGN, Kind::Edit, &CabrilloHeader::m_callsign},
    {IDC_CABRILLO_CLAIMED, Kind::Edit, &CabrilloHeader::m_claimed},
    {IDC_CABRILLO_CATEGORY_OPERATOR, Kind::Combo, &CabrilloHeader::m_categoryOperator},
    {IDC_CABRILLO_LOCATION, Kind::Combo, &CabrilloHeader::m_location},
    {IDC_CABRILLO_CATEGORY_BAND, Kind::Combo, &CabrilloHeader::m_categoryBand},
    {IDC_CABRILLO_CATEGORY_ASSISTED, Kind::Combo, &CabrilloHeader::m_categoryAssisted},
    {IDC_CABRILLO_CATEGORY_MODE, Kind::Edit, &CabrilloHeader::m_categoryMode},
    {IDC_CABRILLO_CATEGORY_OVERLAY, Kind::Combo, &CabrilloHeader::m_categoryOverlay},
    {IDC_CABRILLO_CATEGORY_POWER, Kind::Combo, &CabrilloHeader::m_categoryPower},
    {IDC_CABRILLO_CATEGORY_STATION, Kind::Combo, &CabrilloHeader::m_categoryStation},
    {IDC_CABRILLO_CATEGORY_TRANSMITTER, Kind::Combo, &CabrilloHeader::m_categoryTransmitter},
    {IDC_CABRILLO_NAME, Kind::Edit, &CabrilloHeader::m_name},
    {IDC_CABRILLO_ADDRESS, Kind::Edit, &CabrilloHeader::m_address},
    {IDC_CABRILLO_ADDRESS_CITY, Kind::Edit, &CabrilloHeader::m_addressCity},
    {IDC_CABRILLO_ADDRESS_STATE_PROVINCE, Kind::Edit, &CabrilloHeader::m_addressStateProvince},
    {IDC_CABRILLO_ADDRESS_POSTALCODE, Kind::Edit, &CabrilloHeader::m_addressPostalCode},
    {IDC_CABRILLO_ADDRESS_COUNTRY, Kind::Edit, &CabrilloHeader::m_addressCountry},
    {IDC_CABRILLO_OPERATORS, Kind::Edit, &CabrilloHeader::m_operators},
    {IDC_CABRILLO_CLUB, Kind::Edit, &CabrilloHeader::m_club},
    {IDC_CABRILLO_SOAPBOX, Kind::Edit, &CabrilloHeader::m_soapbox},
    {IDC_CABRILLO_EMAIL, Kind::Edit, &CabrilloHeader::m_email},
};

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
        // The lists are in the boxes already (the template's init data).
        for (const Binding& b : kBindings) {
            const std::string& value = m_values.*b.field;
            HWND control = Item(b.controlId);
            // A combo box selects the first item that begins with the value,
            // in any letter case; a value no item begins with is shown as
            // typed text.
            if (b.kind == Kind::Combo &&
                SendMessageA(control, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                             reinterpret_cast<LPARAM>(value.c_str())) != CB_ERR) {
                continue;
            }
            SetWindowTextA(control, value.c_str());
        }
        return true;  // the focus goes to the first tab stop, the soapbox
    }

    void OnOK() override {
        for (const Binding& b : kBindings) {
            if (b.controlId == IDC_CABRILLO_CLAIMED) continue;
            m_values.*b.field = ControlText(Item(b.controlId));
        }
        DialogBase::OnOK();
    }

private:
    CabrilloHeader& m_values;
};

}  // namespace

bool RunCabrilloDialog(CabrilloHeader& header) {
    CabrilloHeader edited = header;
    Cabrillo dialog(edited);
    // Owned by the host's active window, which stays disabled meanwhile. A
    // dialog that could not be created (-1) counts as cancelled.
    if (dialog.DoModal(GetActiveWindow()) != IDOK) return false;
    edited.m_claimed = header.m_claimed;
    header = std::move(edited);
    return true;
}
