// The one contest session of a loaded plug-in: the state, its lock, and the
// work behind every export. The exports only translate arguments.
#pragma once

#include <mutex>
#include <string>

#include "log/qso_input.h"
#include "plugin/platform.h"
#include "plugin/session_state.h"

struct ResetInput {
    std::string iniSearchPrefix;  // argument 1
    int exportRequested = 0;      // argument 2
    std::string ownCall;          // argument 3
    COleDateTime start;           // argument 4
    COleDateTime end;             // argument 5
    std::string ownPrefix;        // argument 15
    std::string ownContinent;     // argument 22
};

struct CallCheckInput {
    std::string call;    // argument 1
    std::string mode;    // argument 4
    std::string prefix;  // argument 14
    std::string band;    // argument 25
    std::string band2;   // argument 26
};

// Host versions that run without the live windows.
bool HostVersionWithoutLiveWindows(const std::string& version);

class Session {
public:
    // The session's files (its journal, its Cabrillo file, the host's ini
    // it reads) are in the work folder, through the platform's FileSystem;
    // the DLL's is the host's current folder.
    explicit Session(Platform& platform, std::string workFolder = {});
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    unsigned long SetVersion();
    void ShowSetupMessage();
    int Reset(const ResetInput& input);
    int AddQso(const QsoInput& qso);
    int RemoveQso(const QsoInput& qso);
    // Writes at most 9 characters and a zero into a non-null 10-byte buffer.
    int CheckCall(const CallCheckInput& input, char* buffer);
    int IsValidExchg(const std::string& exchange, const std::string& prefix);
    // The page stays valid until the next call.
    const char* GetResult(int* out);

    // For the UI thread: hold Lock() while touching State().
    std::mutex& Lock() { return m_lock; }
    SessionState& State() { return m_state; }
    Platform& GetPlatform() { return m_platform; }
    const WorkFolder& Folder() const { return m_folder; }

private:
    std::string ReadHostVersion(const std::string& searchPrefix);
    void WriteStartToggle(const char* value);
    void ResetPrevQsoTable();
    void StartLiveWindowsOnce();
    void StartJournal();

    Platform& m_platform;
    const WorkFolder m_folder;
    std::mutex m_lock;
    SessionState m_state;
};
