// Opening and closing the three data windows on the UI thread, for the
// setup window's boxes and for the refresh.
#pragma once

enum class DataWindow { Dxcc, OkOl, Om };

// The window object exists: opened and not yet closed by the setup window
// (a window the user closed by itself still counts).
bool IsDataWindowOpen(DataWindow which);
// Creates the window without parent and shows it; the object counts as open
// even when the system could not create the window.
void OpenDataWindow(DataWindow which);
// Sends the window WM_CLOSE (it answers as to Escape) and drops the object.
void CloseDataWindow(DataWindow which);
// All three, in the order DXCC, OK/OL, OM.
void CloseDataWindows();
// The settings key that remembers whether the window is open.
const char* ViewKey(DataWindow which);
