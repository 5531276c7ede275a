// Opening and closing the three data windows on the UI thread, for the
// setup window's boxes and for the refresh.
#pragma once

enum class DataWindow { Dxcc, OkOl, Om };

// The window is on the screen: opened and not closed since, by the setup
// window or by the user.
bool IsDataWindowOpen(DataWindow which);
// Drops the objects of windows the user closed by themselves; true when
// there was one. Called by the setup window when such a window is gone.
bool ForgetDataWindowsGone(DataWindow& gone);
// Called by a data window as it goes away: tells the setup window.
void TellSetupDataWindowGone();
// Creates the window without parent and, unless the caller shows it later
// (once it has filled it), shows it without activating it.
enum class Showing { Now, Later };
void OpenDataWindow(DataWindow which, Showing showing = Showing::Now);
// Shows an open window that is still hidden, without activating it.
void ShowDataWindow(DataWindow which);
// Sends the window WM_CLOSE (it answers as to Escape) and drops the object.
void CloseDataWindow(DataWindow which);
// All three, in the order DXCC, OK/OL, OM.
void CloseDataWindows();
// The settings key that remembers whether the window is open.
const char* ViewKey(DataWindow which);
