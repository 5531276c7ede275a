// The UI thread's link to the running host's automation object
// "Quor2.Application", used by fixed dispatch ids only. Made once per UI
// thread when the setup window opens; never handed to another thread.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>

// What became of one call to the host; the text says why it failed.
struct HostCall {
    bool ok = true;
    std::wstring error;
};

class HostLink {
public:
    HostLink() = default;
    ~HostLink() { Release(); }
    HostLink(const HostLink&) = delete;
    HostLink& operator=(const HostLink&) = delete;

    // Looks the class up, enters a single-threaded apartment and attaches to
    // the running instance. False when the host's object is not there; no
    // second attempt is made on this thread.
    bool Connect();
    // Lets go of the host's object and leaves the apartment Connect entered;
    // with leaveApartment false it stays (for a thread that is ended
    // instead: leaving would free COM's libraries, under the loader lock).
    void Release(bool leaveApartment = true);
    bool Linked() const { return m_dispatch != nullptr; }
    // Forgets the object without a call into it: for a process that is
    // ending, whose UI thread is gone and whose apartment went with it.
    void Abandon() {
        m_dispatch = nullptr;
        m_comEntered = false;
    }

    HostCall FrequencyHz(double& hz);                   // dispatch id 2, property get
    HostCall EntryText(std::string& call);              // dispatch id 8, method (5)
    HostCall SendCommand(const std::wstring& command);  // dispatch id 16, method (text)

private:
    HostCall Invoke(DISPID id, WORD flags, VARIANT* args, UINT argCount, VARIANT* result);

    IDispatch* m_dispatch = nullptr;
    bool m_comEntered = false;
};

// The automation object's class, as the host registers it.
extern const wchar_t kHostProgId[];
