// The boxes of the Cabrillo header dialog: the label beside each, its
// control id, the header field it shows and whether it is a combo box, in
// the dialog's order. The dialog, the test host that answers it and the
// native stand-in all read this one table.
#pragma once

#include <string>
#include <string_view>

#include "cabrillo/cabrillo_header.h"

struct HeaderDialogField {
    const char* key;  // the label text, e.g. "CATEGORY-OPERATOR"
    int controlId;
    std::string CabrilloHeader::*member;
    bool combo;
};

constexpr int kHeaderDialogFieldCount = 22;
// All 22 fields, from CONTEST to E-MAIL.
extern const HeaderDialogField kHeaderDialogFields[kHeaderDialogFieldCount];

// Null when the key is no label of the dialog, or the id no box of it.
const HeaderDialogField* FindHeaderDialogField(std::string_view key);
const HeaderDialogField* FindHeaderDialogFieldById(int controlId);

extern const char kHeaderDialogCaption[];  // "OK/OM SSB DX Contest "
