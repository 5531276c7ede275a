// The DXCC entities worked on some contest band but not on another: each
// is a multiplier still to be had on that band.
#pragma once

#include <string>
#include <vector>

#include "scoring/score_walk.h"

// Per contest band (160m first), the prefixes of the other bands' lists
// that its own list lacks, in the order of the bands and then of their
// lists; stations in no country (an empty prefix) are left out.
BandLists DxccMissingByBand(const BandLists& dxccByBand);
