// The setup window's private message, posted by the host thread after each
// call that changes what the windows show, and by the test host that drives
// them from outside.
#pragma once

#include <windows.h>

// Pull fresh data and update the windows. Its wParam says whether the
// refresh may tell the host that the radio moved ("<SP1>"): a refresh of a
// result computation or of the band watch tells it nothing. Refreshes that
// wait are taken together; one that may tell the host lets them all.
constexpr UINT WM_STATS_REFRESH = WM_USER + 500;
constexpr WPARAM kRefreshMayTellHost = 0;
constexpr WPARAM kRefreshTellsHostNothing = 1;

// A data window has gone by itself (its close box, Escape): the setup
// window clears its box. Posted by the data window to the setup window.
constexpr UINT WM_STATS_DATA_WINDOW_GONE = WM_USER + 501;
