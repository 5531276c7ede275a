/*
 * Publishes the automation object from a dedicated thread. Start writes the ProgID, creates the
 * thread and waits for its registration result; Serve then pumps messages until WM_QUIT. Withdraw
 * and the destructor act on the object only by posting to that thread, which creates, disconnects
 * and releases it.
 */
#include "host/win32/automation_server.h"

#include <objbase.h>
#include <oleauto.h>

#include <string>

namespace {
// The test host's own class id for "Quor2.Application".
const CLSID kHostClsid = {0x7b1f3c52, 0x9e1d, 0x4c7a, {0x8f, 0x21, 0x5a, 0x3d, 0x0c, 0x6e, 0x9b, 0x14}};
// Must spell the same id as kHostClsid: clients find this text through the ProgID and look up the
// running object by it.
const wchar_t kHostClsidText[] = L"{7B1F3C52-9E1D-4C7A-8F21-5A3D0C6E9B14}";

constexpr UINT kWithdrawMessage = WM_APP + 1;

bool RegisterProgId(std::string& error) {
    HKEY key = nullptr;
    LONG status = RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Classes\\Quor2.Application\\CLSID", 0, nullptr, 0,
                                  KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status == ERROR_SUCCESS) {
        // The size is in bytes and includes the terminating zero, as REG_SZ expects: 39 characters
        // of 2 bytes make 78.
        status = RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(kHostClsidText),
                                sizeof kHostClsidText);
        RegCloseKey(key);
    }
    if (status != ERROR_SUCCESS) error = "cannot register Quor2.Application (error " + std::to_string(status) + ")";
    return status == ERROR_SUCCESS;
}
}  // namespace

AutomationServer::~AutomationServer() {
    if (!m_thread) return;
    PostThreadMessageW(m_threadId, WM_QUIT, 0, 0);
    WaitForSingleObject(m_thread.Get(), 2000);
}

bool AutomationServer::Start(std::string& error) {
    if (!RegisterProgId(error)) return false;
    // The event must exist before the thread, which signals it.
    m_ready.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (m_ready) m_thread.Reset(CreateThread(nullptr, 0, &Serve, this, 0, &m_threadId));
    if (!m_ready || !m_thread) {
        error = "cannot start the automation thread";
        return false;
    }
    // m_startResult begins as E_FAIL, so a thread that has stored no result when the wait ends
    // counts as a failed start.
    WaitForSingleObject(m_ready.Get(), 10000);
    if (FAILED(m_startResult)) {
        error = "cannot put Quor2.Application in the running object table";
        return false;
    }
    return true;
}

void AutomationServer::Withdraw() {
    if (!m_thread) return;
    // Done on the object's own thread, and waited for, so that the next
    // line of the script already finds the host gone.
    UniqueHandle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!done) return;
    // The event handle travels in lParam. If posting fails, nobody else holds it and it is closed
    // here as usual.
    if (PostThreadMessageW(m_threadId, kWithdrawMessage, 0, reinterpret_cast<LPARAM>(done.Get())) &&
        WaitForSingleObject(done.Get(), 5000) != WAIT_OBJECT_0) {
        // The server thread may still set the event: it is left to it
        // rather than closed under it.
        (void)done.Release();
    }
}

DWORD WINAPI AutomationServer::Serve(void* context) {
    auto* self = static_cast<AutomationServer*>(context);
    CoInitialize(nullptr);
    MSG msg;
    // Posting to a thread without a queue fails, so this must precede the ready event.
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue exists before Start returns
    auto* object = new HostAutomationObject(self->m_state);
    DWORD cookie = 0;
    self->m_startResult = RegisterActiveObject(object, kHostClsid, ACTIVEOBJECT_STRONG, &cookie);
    SetEvent(self->m_ready.Get());
    bool registered = SUCCEEDED(self->m_startResult);
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Thread messages have no window, so DispatchMessageW would not deliver this one; it is
        // handled here.
        if (!msg.hwnd && msg.message == kWithdrawMessage) {
            if (registered) RevokeActiveObject(cookie, nullptr);
            registered = false;
            // Revoking removes only the table entry; this cuts the links clients already have.
            CoDisconnectObject(object, 0);
            SetEvent(reinterpret_cast<HANDLE>(msg.lParam));
            continue;
        }
        // COM delivers calls from other threads through this loop.
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (registered) RevokeActiveObject(cookie, nullptr);
    CoDisconnectObject(object, 0);
    // Gives up the creator's reference while COM is still initialized.
    object->Release();
    CoUninitialize();
    return 0;
}
