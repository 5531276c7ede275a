#include "cabrillo/win32/cabrillo_dialog.h"

// Placeholder until the dialog resource exists: a dialog that cannot be
// created counts as cancelled.
bool RunCabrilloDialog(CabrilloHeader&) { return false; }
