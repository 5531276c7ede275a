// Everything the live windows keep for the loaded module, in one object the
// module owns. The host thread touches only the atomics and the thread
// handle; the rest belongs to the UI thread.
#pragma once

#include <windows.h>

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "live/window_places.h"
#include "windows/host_link_win32.h"
#include "windows/live_messages.h"
#include "windows/unique_handle.h"

class Setup_CQ_WW;
class Multiplier;
class OK_OL;
class OM;

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// The UI thread's own state. The window objects live while their window
// counts as open; a window the user closed by itself still counts, as the
// setup window is not told.
struct UiThreadState {
    Setup_CQ_WW* setupWindow = nullptr;
    std::unique_ptr<Multiplier> dxccWindow;
    std::unique_ptr<OK_OL> okOlWindow;
    std::unique_ptr<OM> omWindow;
    int32_t windowsOnTop = 0;
    ScreenPoint lastWindowPos;      // shared by all four windows' position saving
    std::string typedCall;          // kept from one UI thread to the next
    int currentBand = -1;           // likewise
    double lastSp1Frequency = 0.0;  // likewise
    int watchedBand = -1;           // the band the band watch or a refresh last saw
    bool talkingToHost = false;     // a call to the host is under way
    HostLink host;                  // per UI thread
    bool hostErrorShown = false;    // per UI thread: a failing host is shown once
    // The four windows' sizes at the process's DPI, measured from their
    // templates the first time a window is placed.
    std::array<WindowShape, kLiveWindowCount> windowShapes{};
    bool windowShapesMeasured = false;

    UiThreadState();
    ~UiThreadState();
};

struct LiveWindowsModule {
    // g_SetupWindow as the host thread sees it: set from the start of the UI
    // thread's setup window until it has ended...
    std::atomic<bool> setupExists{false};
    // ...and its handle from its opening until its destruction; posts go
    // there.
    std::atomic<HWND> setupHandle{nullptr};
    // The running or last UI thread (host thread only), and its end: at an
    // unload the thread signals `parked` and waits on `leave` in one call
    // that returns into ExitThread, never into the module; the host thread
    // then signals `leave` (ui_thread_win32.cpp says why).
    UniqueHandle uiThread;
    UniqueHandle parked;
    UniqueHandle leave;
    // Set while the host unloads the module: the UI thread's way out skips
    // what would wait for the loader lock the unloading host holds.
    std::atomic<bool> unloading{false};
    UiThreadState ui;
};

LiveWindowsModule& LiveModule();
