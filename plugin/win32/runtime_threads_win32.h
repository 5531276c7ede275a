// What the static C++ runtime of this DLL keeps per thread and per load, and
// does not give back by itself when the module is unloaded while the
// process goes on (plugin/win32/runtime_threads_win32.cpp).
#pragma once

#include <windows.h>

// At load, in DllMain: finds the thread-local-storage index of the runtime's
// thread support and its TLS callback, to give back what they hold at the
// unload.
void NoteRuntimeTlsIndex(HINSTANCE module);
// For a thread that leaves the module without the system's thread-detach
// call (the UI thread that parks at an unload, the unloading thread): frees
// the runtime's record of the calling thread.
void ReleaseRuntimeThreadData();
// At the host's last FreeLibrary, once no other thread of the module is
// left: the unloading thread's record, the index and the runtime's arena are
// given back after the module's static objects have been destroyed.
void MarkRuntimeUnloading();
