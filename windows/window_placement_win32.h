// Where a live window opens on the screen: its saved place where the
// operator can reach it, otherwise a place worked out (live/window_places)
// from the monitor's work area, the DPI and the real sizes of the four
// windows, kept clear of the live windows already open.
#pragma once

#include <windows.h>

#include "live/window_places.h"

// The frame `window` (of that kind, still hidden, at its template size)
// opens with, for the saved position savedX, savedY: a 0 on both axes is the
// first-time place, a 0 on one takes that axis from it. `topmost`: the window
// will be a topmost one.
RECT PlaceLiveWindow(HWND window, LiveWindow kind, int savedX, int savedY, bool topmost);

// On this screen the district windows' first-time places are tucked, the
// OK/OL window in front of the OM window: a refresh opening both opens the
// OM window first, so that the OK/OL window, opened after it, is in front.
bool OmWindowOpensFirst();
