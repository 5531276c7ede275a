// Loading the Cabrillo header from the settings, running the header dialog
// and storing what the user confirmed.
#pragma once

#include <string>

#include "base/diagnostics.h"
#include "base/settings_store.h"
#include "cabrillo/cabrillo_header.h"
#include "cabrillo/header_editor.h"

// Replaces every occurrence of oldText (never empty) by newText, left to
// right, never searching replaced text again.
std::string ReplaceAll(const std::string& text, const std::string& oldText, const std::string& newText);

// The file-name stem made from the own call sign: "/" and back-slashes become
// "_", blanks around it go, an empty call gives "VELK". Characters Windows
// refuses in file names become "_", and a device name (CON, COM1, ...) gets
// a trailing "_" so the file can be created.
std::string MakeFileStem(const std::string& ownCall);

// Loads the header (stem, stored values, fixed category defaults), runs the
// dialog and, on OK, saves the values and readies the header for the file.
// Returns 1 when the user confirmed the dialog, 0 otherwise (then nothing is
// saved). Settings that could not be written are reported to diagnostics.
int RunHeaderDialog(CabrilloHeader& header, const std::string& ownCall, SettingsStore& settings,
                    CabrilloHeaderEditor& editor, Diagnostics* diagnostics = nullptr);
