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

class PosixFileSystem : public StdioFileSystem {
public:
    std::vector<std::string> FindFiles(const std::string& pattern) override;
    bool MoveFileOver(const std::string& source, const std::string& target, std::string& reason) override;
};

// Files that live in memory for as long as the object: for a session whose
// files nobody keeps (a replay of a tool), so it needs no folder and any
// number of them run side by side. Paths are names; a pattern's folder is
// the part before its last slash.
class MemoryFileSystem : public FileSystem {
public:
    std::vector<std::string> FindFiles(const std::string& pattern) override;
    FileRead ReadFile(const std::string& path, std::string& bytes, std::string& reason) override;
    FileWrite WriteFile(const std::string& path, const std::string& bytes, WriteMode mode) override;
    bool MoveFileOver(const std::string& source, const std::string& target, std::string& reason) override;
    void RemoveFile(const std::string& path) override { files.erase(path); }
    std::map<std::string, std::string> files;
};

class CollectingDiagnostics : public Diagnostics {
public:
    void Report(const std::string& problem) override { problems.push_back(problem); }
    std::vector<std::string> problems;
};

// Its files are POSIX files, or (given a file system) those of the one given.
struct NativePlatform {
    NativePlatform() = default;
    explicit NativePlatform(FileSystem& fileSystem) : platform{settings, ui, windows, fileSystem, diagnostics} {}
    NativePlatform(const NativePlatform&) = delete;
    NativePlatform& operator=(const NativePlatform&) = delete;

    MemorySettingsStore settings;
    CallbackHostUi ui;
    NoLiveWindows windows;
    PosixFileSystem files;
    CollectingDiagnostics diagnostics;
    Platform platform{settings, ui, windows, files, diagnostics};
};
