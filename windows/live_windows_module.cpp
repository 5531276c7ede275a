#include "windows/live_windows_module.h"

#include "windows/district_window.h"
#include "windows/dxcc_window.h"
#include "windows/setup_window.h"

UiThreadState::UiThreadState() = default;

UiThreadState::~UiThreadState() {
    // Reached at the module's unload. A UI thread that ended has left
    // nothing behind; anything still here belongs to a thread the ending
    // process killed, whose windows and apartment are gone: let go of it
    // without calling into it.
    (void)dxccWindow.release();
    (void)okOlWindow.release();
    (void)omWindow.release();
    host.Abandon();
}

LiveWindowsModule& LiveModule() {
    static LiveWindowsModule module;
    return module;
}
