// The UI thread's start and end, on the host's thread.
#pragma once

// Ends a running UI thread first (closing its windows and waiting for it),
// then starts a new one that holds its own reference to the module.
void StartUiThread();
// Closes the data windows and the setup window and waits until the UI
// thread has ended; nothing when no setup window exists.
void CloseLiveWindows();
