// The setup window's answer to WM_STATS_REFRESH: read the typed call and the
// frequency from the host, rebuild the previous-QSO table, pick the band and
// bring the data windows' titles, marks and picture up to date.
#pragma once

#include "windows/host_link_win32.h"

class Setup_CQ_WW;

// mayTellHost: the refresh may send "<SP1>" (so may it when a call check
// came since the last refresh began).
void RunLiveRefresh(Setup_CQ_WW& setup, bool mayTellHost);

// The band watch, on a timer of the setup window: asks the host's frequency
// and posts a refresh that tells the host nothing when the band is another
// than at the last look. Quiet: a failing host is reported by the
// refreshes.
void WatchBand(HWND setup);

// A failed call to the host is shown once per UI thread, not at every
// refresh. True when the call went through.
bool ReportHostCall(const HostCall& call);

// The host thread posts the next refresh only once the last one is armed
// again; every way out of a refresh arms it, so the windows never stop
// following the host.
void ArmNextRefresh();
