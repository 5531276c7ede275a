// The DLL's module: its handle, its one session and the Win32 services the
// session runs on.
#include <windows.h>

#include <string>

#include "plugin/module_session.h"
#include "plugin/win32/file_system_win32.h"
#include "plugin/win32/host_ui_win32.h"
#include "plugin/win32/module_handle.h"
#include "plugin/win32/runtime_threads_win32.h"
#include "plugin/win32/settings_win32.h"
#include "windows/live_windows_win32.h"
#include "windows/ui_thread_win32.h"

namespace {

HINSTANCE g_moduleHandle = nullptr;

class DebugDiagnostics : public Diagnostics {
public:
    void Report(const std::string& problem) override {
        std::string line = "Stats: " + problem + "\n";
        OutputDebugStringA(line.c_str());
    }
};

const char g_IniPath[] = "Plugins\\OK-OM-DX-SSB.ini";
const char g_IniSection[] = "Settings";

struct Win32Services {
    DebugDiagnostics diagnostics;
    Win32FileSystem files;
    ProfileSettingsStore settings{g_IniPath, g_IniSection, files, diagnostics};
    Win32HostUi ui;
    Win32LiveWindows windows;
    Platform platform{settings, ui, windows, files, diagnostics};
};

}  // namespace

HINSTANCE ModuleHandle() { return g_moduleHandle; }

Session& ModuleSession() {
    static Win32Services services;
    static Session session(services.platform);
    return session;
}

// At load it only records the module handle and the runtime's TLS index
// (plugin/win32/runtime_threads_win32.cpp). At the host's last FreeLibrary (reserved is null; at process exit it is
// not, and every other thread is gone already) the live windows close and the UI thread is ended before the module is
// unmapped, so nothing of the session outlives it. That wait happens here, under the loader lock, because this is the
// last moment the module's code is still mapped; ui_thread_win32.cpp says
// how the UI thread gets out without the loader lock.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_moduleHandle = instance;
        // Thread notifications stay on: the runtime's TLS callbacks free a
        // leaving thread's record with them.
        NoteRuntimeTlsIndex(instance);
    } else if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
        EndUiThreadForUnload();
        MarkRuntimeUnloading();
    }
    return TRUE;
}
