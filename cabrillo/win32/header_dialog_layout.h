// The header dialog's layout at the DPI the system gives the host: the
// template keeps its size in dialog units, but a label's text does not grow
// in step with them (at 144 DPI "ADDRESS-STATE-PROVINCE" wrapped at its
// hyphen), and the dialog is taller than a 768-pixel screen.
#pragma once

#include <windows.h>

// Widens every label whose text does not fit on one line to the text's
// width, taking the room from the box to its right on the same line.
void FitLabelsToTexts(HWND dialog);

// Moves the dialog onto its monitor's work area: whole where it fits,
// otherwise with its title bar at the top unless that would leave OK and
// Cancel below the work area, which they never are.
void KeepButtonsOnWorkArea(HWND dialog);
