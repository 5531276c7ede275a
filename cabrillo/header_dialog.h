// Loading the Cabrillo header from the settings, running the header dialog
// and storing what the user confirmed.
#pragma once

#include <string>

#include "cabrillo/cabrillo_header.h"
#include "plugin/platform.h"

// Replaces every occurrence of oldText (never empty) by newText, left to
// right, never searching replaced text again.
std::string ReplaceAll(const std::string& text, const std::string& oldText, const std::string& newText);

// The file-name stem made from the own call sign.
std::string MakeFileStem(const std::string& ownCall);

// Returns 1 when the user confirmed the dialog, 0 otherwise.
int RunHeaderDialog(CabrilloHeader& header, const std::string& ownCall, SettingsStore& settings, HostUi& ui);
