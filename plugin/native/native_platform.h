// The session's services off Windows: for the native tests, okom-score and
// the fuzzer. Settings live in memory, message boxes and the header dialog
// go to callbacks, and there are no live windows.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "plugin/platform.h"

class MemorySettingsStore : public SettingsStore {
public:
    std::string ReadText(const std::string& key, const std::string& defaultText) override;
    bool WriteText(const std::string& key, const std::string& value) override;
    std::map<std::string, std::string> values;
    bool failWrites = false;
};

class CallbackHostUi : public HostUi {
public:
    void ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon) override;
    bool EditCabrilloHeader(CabrilloHeader& header) override;
    // Without callbacks a message is dropped and the dialog is cancelled.
    std::function<void(const std::string& caption, const std::string& text)> onMessage;
    std::function<bool(CabrilloHeader& header)> onHeaderDialog;
};

class NoLiveWindows : public LiveWindows {
public:
    bool SetupWindowExists() override { return false; }
    void StartUiThread() override { ++startRequests; }
    void CloseLiveWindows() override {}
    void PostRefresh() override { ++refreshPosts; }
    int startRequests = 0;
    int refreshPosts = 0;
};

class PosixFileSystem : public FileSystem {
public:
    std::vector<std::string> FindFiles(const std::string& pattern) override;
    bool MoveFileOver(const std::string& source, const std::string& target, std::string& reason) override;
};

class CollectingDiagnostics : public Diagnostics {
public:
    void Report(const std::string& problem) override { problems.push_back(problem); }
    std::vector<std::string> problems;
};

struct NativePlatform {
    MemorySettingsStore settings;
    CallbackHostUi ui;
    NoLiveWindows windows;
    PosixFileSystem files;
    CollectingDiagnostics diagnostics;
    Platform platform{settings, ui, windows, files, diagnostics};
};
