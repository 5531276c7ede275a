#include "host/win32/dialog_watcher.h"

#include <string>

#include "host/dialog_answers.h"
#include "host/script_fields.h"
#include "host/win32/layout_verbs.h"

namespace {

// The hook and timer callbacks carry no context: they reach the watcher of
// their thread through this.
thread_local DialogWatcher* t_watcher = nullptr;

// A message box's text is the static control with this id.
const int kMessageBoxTextId = 0xFFFF;
const int kHeaderDialogMarkId = 1009;  // the CONTEST box

std::string WindowText(HWND window) {
    int length = GetWindowTextLengthA(window);
    if (length <= 0) return std::string();
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    int copied = GetWindowTextA(window, &text[0], length + 1);
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

bool IsDialogClass(HWND window) {
    char name[16] = {};
    return GetClassNameA(window, name, sizeof name) > 0 && std::string(name) == "#32770";
}

void Press(HWND dialog, int button) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

}  // namespace

DialogWatcher::DialogWatcher(HostContext& host) : m_host(host) {
    t_watcher = this;
    m_hook.Reset(SetWindowsHookExA(WH_CBT, OnCbt, nullptr, GetCurrentThreadId()));
}

DialogWatcher::~DialogWatcher() {
    m_hook.Reset();
    if (m_timer) KillTimer(nullptr, m_timer);
    t_watcher = nullptr;
}

LRESULT CALLBACK DialogWatcher::OnCbt(int code, WPARAM wParam, LPARAM lParam) {
    DialogWatcher* self = t_watcher;
    HWND window = reinterpret_cast<HWND>(wParam);
    if (self && code == HCBT_CREATEWND) {
        // A box of a process in the background of a shared desktop may
        // never be activated: its creation counts as well. The timer fires
        // only once the box's modal loop runs, so it is complete by then.
        const CREATESTRUCTA* create = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
        if (create && !(create->style & WS_CHILD)) self->Noticed(window);
    }
    if (self && code == HCBT_ACTIVATE) self->Noticed(window);
    if (self && code == HCBT_DESTROYWND) self->Forget(window);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CALLBACK DialogWatcher::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (t_watcher) t_watcher->HandlePending();
}

void DialogWatcher::Noticed(HWND window) {
    // A dialog is activated again whenever it gets the focus back; only its
    // first appearance counts.
    if (!IsDialogClass(window) || !m_seen.insert(window).second) return;
    m_pending.push_back(window);
    if (!m_timer) m_timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer);
}

void DialogWatcher::Forget(HWND window) {
    m_seen.erase(window);
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        it = *it == window ? m_pending.erase(it) : it + 1;
    }
}

void DialogWatcher::HandlePending() {
    if (m_timer) KillTimer(nullptr, m_timer);
    m_timer = 0;
    std::vector<HWND> pending;
    pending.swap(m_pending);
    for (HWND window : pending) {
        // A handle whose window has gone may already name another thread's.
        if (!IsWindow(window) || GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) continue;
        // A dialog is shown only once its controls exist and are filled;
        // until then (its creation may be noticed early, on a loaded
        // desktop) it waits, or its labels would pass for a message box.
        // The header dialog always opens with its contest name in place.
        HWND contest = GetDlgItem(window, kHeaderDialogMarkId);
        if (!IsWindowVisible(window) || (contest && GetWindowTextLengthA(contest) == 0)) {
            m_pending.push_back(window);
            continue;
        }
        if (contest) {
            AnswerHeaderDialog(window);
        } else if (GetDlgItem(window, kMessageBoxTextId)) {
            AnswerMessageBox(window);
        }
        // Other dialogs of the plug-in are left to the script's own verbs.
    }
    if (!m_pending.empty() && !m_timer) m_timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer);
}

void DialogWatcher::AnswerMessageBox(HWND box) {
    WriteRecord(m_host.out,
                {"message", EscapeField(WindowText(box)), EscapeField(WindowText(GetDlgItem(box, kMessageBoxTextId)))});
    Press(box, IDOK);
}

void DialogWatcher::AnswerHeaderDialog(HWND dialog) {
    PrintHeaderDialogLooks(dialog, m_host.out);
    // First what every field showed when the dialog opened.
    std::vector<std::string> line = {"dialog", EscapeField(WindowText(dialog))};
    for (const HeaderDialogField& field : kHeaderDialogFields) {
        HWND control = GetDlgItem(dialog, field.controlId);
        line.push_back(std::string(field.key) + "=" + (control ? EscapeField(WindowText(control)) : "\\N"));
    }
    WriteRecord(m_host.out, line);

    DialogAnswer answer;
    if (!m_host.dialogAnswers.Pop(answer)) {
        m_host.out.Write("dialog-unanswered\n");
        Press(dialog, IDCANCEL);
        return;
    }
    for (const auto& [controlId, value] : answer.values) {
        HWND control = GetDlgItem(dialog, controlId);
        if (control) SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value.c_str()));
    }
    Press(dialog, answer.confirm ? IDOK : IDCANCEL);
}
