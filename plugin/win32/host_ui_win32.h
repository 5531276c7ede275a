/*
 * Implements the session's modal user interface with Win32 message boxes and a dialog.
 */
#pragma once

#include "plugin/platform.h"

class Win32HostUi : public HostUi {
public:
    void ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon) override;
    bool EditCabrilloHeader(CabrilloHeader& header) override;
};
