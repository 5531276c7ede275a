// What the session needs from the system it runs on. The Win32 build
// implements these with the profile functions, message boxes, dialogs and
// the live windows; the native build (tests, okom-score, the fuzzer) with
// plain files and recorders. The contest logic sees only these interfaces.
#pragma once

#include <string>
#include <vector>

class CabrilloHeader;

// The plug-in's settings file, section "Settings".
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The whole stored value, however long, or the default when it is absent.
    virtual std::string ReadText(const std::string& key, const std::string& defaultText) = 0;
    // False when the value could not be stored.
    virtual bool WriteText(const std::string& key, const std::string& value) = 0;

    // Numbers and flags: read with an empty default, converted like atoi.
    int ReadInt(const std::string& key);
    bool WriteInt(const std::string& key, int value);
};

enum class MessageIcon { None, Information };

// The modal user interface of the host's thread.
class HostUi {
public:
    virtual ~HostUi() = default;
    // A message box with an OK button, owned by the host's active window when
    // there is one; an empty caption means the system's default title.
    virtual void ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon) = 0;
    // Runs the Cabrillo header dialog on the header's fields; true on OK.
    virtual bool EditCabrilloHeader(CabrilloHeader& header) = 0;
};

// The live windows on the plug-in's UI thread. Posting a refresh never waits.
class LiveWindows {
public:
    virtual ~LiveWindows() = default;
    virtual bool SetupWindowExists() = 0;
    virtual void StartUiThread() = 0;
    virtual void CloseLiveWindows() = 0;
    virtual void PostRefresh() = 0;
};

// File-system services whose Windows and POSIX forms differ.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Names (without folder) of the files matching a pattern such as
    // "C:\\Quor\\*.ini", as FindFirstFile gives them.
    virtual std::vector<std::string> FindFiles(const std::string& pattern) = 0;
    // Moves a finished file over the target in one step; on failure fills the
    // system's reason and leaves the target as it was.
    virtual bool MoveFileOver(const std::string& source, const std::string& target, std::string& reason) = 0;
};

// Where a failure that the host is not told about is noticed.
class Diagnostics {
public:
    virtual ~Diagnostics() = default;
    virtual void Report(const std::string& problem) = 0;
};

struct Platform {
    SettingsStore& settings;
    HostUi& ui;
    LiveWindows& windows;
    FileSystem& files;
    Diagnostics& diagnostics;
};
