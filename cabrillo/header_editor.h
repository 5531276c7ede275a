// The Cabrillo header dialog as the header's loading and saving sees it: a
// modal edit of the fields that the user confirms or cancels. The module's
// user interface implements it.
#pragma once

class CabrilloHeader;

class CabrilloHeaderEditor {
public:
    virtual ~CabrilloHeaderEditor() = default;
    // Runs the dialog on the header's fields; true on OK.
    virtual bool EditCabrilloHeader(CabrilloHeader& header) = 0;
};
