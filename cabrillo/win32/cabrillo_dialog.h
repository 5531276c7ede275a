// The modal Cabrillo header dialog (resource 101) on the host's thread.
#pragma once

#include "cabrillo/cabrillo_header.h"

// Shows the dialog over the header's values; on OK copies the edited values
// back (all but CLAIMED) and returns true.
bool RunCabrilloDialog(CabrilloHeader& header);
