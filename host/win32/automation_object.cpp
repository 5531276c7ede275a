/*
 * Answers late-bound calls from state that a script changes on another thread. A call to Invoke
 * first waits out any hold, then checks for the failing mode, and only then is matched by dispatch
 * id, flags and argument count. AutomationState keeps its data under one mutex and uses one
 * condition variable for both sides of a hold: the script waiting for a call to arrive, and the
 * call waiting for the script to let go.
 */
#include "host/win32/automation_object.h"

#include <chrono>

#include <oleauto.h>

#include "windows/unique_handle.h"

namespace {
constexpr DISPID kFrequencyHz = 2;
constexpr DISPID kEntryText = 8;
constexpr DISPID kSendCommand = 16;
constexpr LONG kCallField = 5;  // the only entry field the plug-in asks for
}  // namespace

void AutomationState::SetFrequencyHz(double hz) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_frequencyHz = hz;
}

void AutomationState::SetEntryText(const std::wstring& text) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_entryText = text;
}

double AutomationState::FrequencyHz() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_frequencyHz;
}

std::wstring AutomationState::EntryText() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_entryText;
}

void AutomationState::RecordCommand(const std::wstring& command) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_commands.push_back(command);
}

// Returns a copy made under the lock, so the caller can walk it while further commands are
// recorded.
std::vector<std::wstring> AutomationState::Commands() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_commands;
}

void AutomationState::SetFailing(bool failing) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_failing = failing;
}

bool AutomationState::Failing() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_failing;
}

// The flag changes under the lock, so a call testing it cannot miss the change; the notification
// comes after unlocking, so a woken call need not wait for this thread.
void AutomationState::SetHolding(bool holding) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_holding = holding;
    }
    m_changed.notify_all();
}

bool AutomationState::WaitForHeldCall(int timeoutMs) {
    std::unique_lock<std::mutex> guard(m_lock);
    // The condition is tested before sleeping, so a call already held returns true at once.
    return m_changed.wait_for(guard, std::chrono::milliseconds(timeoutMs), [this] { return m_held > 0; });
}

// m_held is raised before the notification, which is what wakes WaitForHeldCall. Waiting releases
// the mutex, so the script can still use the setters, but it occupies the thread the call came in
// on until SetHolding(false).
void AutomationState::HoldIfAsked() {
    std::unique_lock<std::mutex> guard(m_lock);
    if (!m_holding) return;
    ++m_held;
    m_changed.notify_all();
    m_changed.wait(guard, [this] { return !m_holding; });
    --m_held;
}

HRESULT STDMETHODCALLTYPE HostAutomationObject::QueryInterface(REFIID riid, void** object) {
    if (!object) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch)) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE HostAutomationObject::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&m_references));
}

// The count starts at 1 for the creator. The result comes from the local copy because the member
// is gone after the delete.
ULONG STDMETHODCALLTYPE HostAutomationObject::Release() {
    const LONG left = InterlockedDecrement(&m_references);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

HRESULT STDMETHODCALLTYPE HostAutomationObject::GetTypeInfoCount(UINT* count) {
    if (count) *count = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE HostAutomationObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return E_NOTIMPL;
}

// The plug-in uses fixed ids only: names are not offered.
HRESULT STDMETHODCALLTYPE HostAutomationObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return DISP_E_UNKNOWNNAME;
}

HRESULT STDMETHODCALLTYPE HostAutomationObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                                       VARIANT* result, EXCEPINFO* exception, UINT* argError) {
    // Missing parameters count as no arguments, so the checks below return before rgvarg is read.
    const UINT argCount = params ? params->cArgs : 0;
    m_state.HoldIfAsked();
    // Read after the hold, so a script can turn failing on while a call is held and have that very
    // call fail.
    if (m_state.Failing()) {
        if (exception) {
            *exception = EXCEPINFO{};
            exception->scode = E_FAIL;
            // The caller frees these strings, as COM requires for a filled EXCEPINFO.
            exception->bstrSource = SysAllocString(L"Quor2.Application");
            exception->bstrDescription = SysAllocString(L"The host is busy");
        }
        return DISP_E_EXCEPTION;
    }
    switch (id) {
    case kFrequencyHz:
        // The flags are a bit mask: a caller that sets both the method and the property-get bit is
        // accepted.
        if (!(flags & DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
        if (argCount != 0) return DISP_E_BADPARAMCOUNT;
        if (result) {
            VariantInit(result);
            result->vt = VT_R8;
            result->dblVal = m_state.FrequencyHz();
        }
        return S_OK;
    case kEntryText: {
        if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
        if (argCount != 1) return DISP_E_BADPARAMCOUNT;
        VARIANT field;
        VariantInit(&field);
        // Conversion lets a 16-bit 5 or the text "5" pass as well as a 32-bit 5. Another number is
        // reported like a failed conversion, with argument index 0. The converted value is a plain
        // integer, so nothing needs clearing.
        if (FAILED(VariantChangeType(&field, &params->rgvarg[0], 0, VT_I4)) || field.lVal != kCallField) {
            if (argError) *argError = 0;
            return DISP_E_TYPEMISMATCH;
        }
        if (result) {
            const std::wstring text = m_state.EntryText();
            VariantInit(result);
            result->vt = VT_BSTR;
            // The explicit length keeps embedded zero characters; the caller owns the new string.
            result->bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        }
        return S_OK;
    }
    case kSendCommand: {
        if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
        if (argCount != 1) return DISP_E_BADPARAMCOUNT;
        ScopedVariant text;
        if (FAILED(VariantChangeType(&text.v, &params->rgvarg[0], 0, VT_BSTR))) {
            if (argError) *argError = 0;
            return DISP_E_TYPEMISMATCH;
        }
        const BSTR command = text.v.bstrVal;
        // A null BSTR stands for an empty string, so it is recorded as an empty command instead of
        // being read.
        m_state.RecordCommand(command ? std::wstring(command, SysStringLen(command)) : std::wstring());
        if (result) VariantInit(result);
        return S_OK;
    }
    default: return DISP_E_MEMBERNOTFOUND;
    }
}
