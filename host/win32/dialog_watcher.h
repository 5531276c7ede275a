// Answers the plug-in's modal boxes on the host's thread. While an export
// runs, a message box or the Cabrillo header dialog is a modal loop inside
// that call, so the host sees it through a CBT hook: when a new dialog is
// created or activated the hook only notes it and sets a thread timer; the
// timer fires in the dialog's own modal loop, where it is safe to read and
// fill controls and press a button.
#pragma once

#include <windows.h>

#include <set>
#include <vector>

#include "host/host_context.h"
#include "windows/unique_handle.h"

class DialogWatcher {
public:
    // One watcher per thread; it watches the thread that made it.
    explicit DialogWatcher(HostContext& host);
    ~DialogWatcher();
    DialogWatcher(const DialogWatcher&) = delete;
    DialogWatcher& operator=(const DialogWatcher&) = delete;

    bool Installed() const { return static_cast<bool>(m_hook); }

private:
    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam);
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD);
    void Noticed(HWND window);
    void Forget(HWND window);
    void HandlePending();
    void AnswerMessageBox(HWND box);
    void AnswerHeaderDialog(HWND dialog);

    HostContext& m_host;
    UniqueHhook m_hook;
    UINT_PTR m_timer = 0;
    std::set<HWND> m_seen;
    std::vector<HWND> m_pending;
};
