// The UI thread's start and end, on the host's thread.
#pragma once

// Ends a running UI thread first (closing its windows and waiting for it),
// then starts a new one.
void StartUiThread();
// Closes the data windows and the setup window and waits until the UI
// thread has ended; nothing when no setup window exists.
void CloseLiveWindows();
// At the host's last FreeLibrary, from DllMain under the loader lock: the
// windows close and the UI thread is ended within a second, so no code of
// the module runs once it is unmapped.
void EndUiThreadForUnload();
