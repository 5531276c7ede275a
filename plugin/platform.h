// What the session needs from the system it runs on. The Win32 build
// implements these with the profile functions, message boxes, dialogs and
// the live windows; the native build (tests, okom-score, the fuzzer) with
// plain files and recorders. The services the contest logic takes as well
// (settings, files, diagnostics, the header dialog) are declared below it, in
// base/ and cabrillo/; the message boxes and the live windows are the
// session's alone.
#pragma once

#include <string>

#include "base/diagnostics.h"
#include "base/file_system.h"
#include "base/settings_store.h"
#include "cabrillo/header_editor.h"

enum class MessageIcon { None, Information };

// The modal user interface of the host's thread, the header dialog included.
class HostUi : public CabrilloHeaderEditor {
public:
    // A message box with an OK button, owned by the host's active window when
    // there is one; an empty caption means the system's default title.
    virtual void ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon) = 0;
};

// The live windows on the plug-in's UI thread. Posting a refresh never waits.
class LiveWindows {
public:
    virtual ~LiveWindows() = default;
    virtual bool SetupWindowExists() = 0;
    virtual void StartUiThread() = 0;
    virtual void CloseLiveWindows() = 0;
    virtual void PostRefresh() = 0;
    // A refresh that tells the host nothing (no "<SP1>"): for a result
    // computation, which follows every QSO logged.
    virtual void PostQuietRefresh() { PostRefresh(); }
};

struct Platform {
    SettingsStore& settings;
    HostUi& ui;
    LiveWindows& windows;
    FileSystem& files;
    Diagnostics& diagnostics;
};
