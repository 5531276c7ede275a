// Serves the test host's automation object as the running
// "Quor2.Application": the ProgID is registered under HKLM (Wine does not
// merge per-user classes), and the object sits in the running object table
// on a thread of its own that pumps messages, so the plug-in's UI thread
// reaches it whatever the script's thread is doing.
#pragma once

#include <windows.h>

#include <string>

#include "host/win32/automation_object.h"
#include "windows/unique_handle.h"

class AutomationServer {
public:
    AutomationServer() = default;
    ~AutomationServer();
    AutomationServer(const AutomationServer&) = delete;
    AutomationServer& operator=(const AutomationServer&) = delete;

    // Registers the class and starts serving; false with a reason otherwise.
    bool Start(std::string& error);
    // The host "closes": the object leaves the table and every link to it
    // is cut, so calls already linked fail from now on.
    void Withdraw();

    AutomationState& State() { return m_state; }

private:
    static DWORD WINAPI Serve(void* self);

    AutomationState m_state;
    UniqueHandle m_thread;
    DWORD m_threadId = 0;
    UniqueHandle m_ready;
    HRESULT m_startResult = E_FAIL;
};
