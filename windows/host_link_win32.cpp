/*
 * Attaches to the running host through COM and turns each request into one IDispatch call with a
 * plain success or error text. Connect must come first; until it succeeds the calls return ok and
 * do nothing. FrequencyHz, EntryText and SendCommand all go through Invoke, which collects the
 * host's error, and the two that read a value then convert the result to the type they need.
 */
#include "windows/host_link_win32.h"

#include <objbase.h>
#include <oleauto.h>

#include "windows/code_pages_win32.h"
#include "windows/unique_handle.h"

const wchar_t kHostProgId[] = L"Quor2.Application";

namespace {
// These go straight to IDispatch::Invoke without a lookup by name, so they must match the host's
// object.
constexpr DISPID kHostFrequencyHz = 2;
constexpr DISPID kHostEntryText = 8;
constexpr DISPID kHostSendCommand = 16;
constexpr LONG kEntryFieldCall = 5;

std::wstring ErrorText(HRESULT hr) {
    wchar_t* text = nullptr;
    DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(hr), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring out;
    if (length && text) out.assign(text, length);
    if (text) LocalFree(text);
    while (!out.empty() && (out.back() == L'\r' || out.back() == L'\n' || out.back() == L' ')) out.pop_back();
    // A code the system has no text for is shown as a number: 0x80004005 becomes "error
    // 0x80004005".
    if (out.empty()) {
        wchar_t code[32];
        wsprintfW(code, L"error 0x%08lX", static_cast<unsigned long>(hr));
        out = code;
    }
    return out;
}

}  // namespace

bool HostLink::Connect() {
    if (m_dispatch) return true;
    CLSID clsid;
    const HRESULT lookup = CLSIDFromProgID(kHostProgId, &clsid);
    // S_FALSE, for a thread already in such an apartment, counts as success too and needs its own
    // CoUninitialize. A failed call must not be balanced by one, hence the flag.
    if (!m_comEntered) m_comEntered = SUCCEEDED(CoInitialize(nullptr));
    if (FAILED(lookup)) return false;
    IUnknown* running = nullptr;
    if (FAILED(GetActiveObject(clsid, nullptr, &running)) || !running) return false;
    void* dispatch = nullptr;
    if (FAILED(running->QueryInterface(IID_IDispatch, &dispatch))) dispatch = nullptr;
    // QueryInterface took a reference of its own, so this one is given back whether or not it
    // succeeded.
    running->Release();
    m_dispatch = static_cast<IDispatch*>(dispatch);
    return m_dispatch != nullptr;
}

// The object goes before the apartment, as its pointer must not be used after CoUninitialize. Both
// members are cleared, so the destructor's later call does nothing, even after leaveApartment was
// false.
void HostLink::Release(bool leaveApartment) {
    if (m_dispatch) {
        m_dispatch->Release();
        m_dispatch = nullptr;
    }
    if (m_comEntered && leaveApartment) {
        CoUninitialize();
    }
    m_comEntered = false;
}

HostCall HostLink::Invoke(DISPID id, WORD flags, VARIANT* args, UINT argCount, VARIANT* result) {
    HostCall call;
    if (!m_dispatch) return call;  // no link: nothing is asked, nothing fails
    // No named arguments. Positional ones would have to be in reverse order, which does not show
    // here as the callers pass one at most.
    DISPPARAMS params{args, nullptr, argCount, 0};
    EXCEPINFO exception{};
    UINT argError = 0;
    const HRESULT hr =
        m_dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, &exception, &argError);
    // The exception's texts are ours to free, whatever happens below.
    const UniqueBstr source(exception.bstrSource), description(exception.bstrDescription),
        helpFile(exception.bstrHelpFile);
    if (SUCCEEDED(hr)) return call;
    call.ok = false;
    if (hr == DISP_E_EXCEPTION && description) {
        call.error.assign(description.Get(), SysStringLen(description.Get()));
    } else {
        call.error = ErrorText(hr);
    }
    return call;
}

HostCall HostLink::FrequencyHz(double& hz) {
    ScopedVariant result;
    HostCall call = Invoke(kHostFrequencyHz, DISPATCH_PROPERTYGET, nullptr, 0, &result.v);
    // Without a link the call is ok but the result is empty, and converting that would set hz to
    // 0; this way hz keeps its value, as it does on failure.
    if (!call.ok || !m_dispatch) return call;
    const HRESULT hr = VariantChangeType(&result.v, &result.v, 0, VT_R8);
    if (FAILED(hr)) return HostCall{false, ErrorText(hr)};
    hz = result.v.dblVal;
    return call;
}

HostCall HostLink::EntryText(std::string& text) {
    ScopedVariant field;
    field.v.vt = VT_I4;
    field.v.lVal = kEntryFieldCall;
    ScopedVariant result;
    HostCall call = Invoke(kHostEntryText, DISPATCH_METHOD, &field.v, 1, &result.v);
    // Cleared before the checks, so a failure or a missing link leaves an empty text, not the
    // previous call.
    text.clear();
    if (!call.ok || !m_dispatch) return call;
    // Null cannot be converted to a string and would be reported as an error; here it means no
    // text.
    if (result.v.vt == VT_EMPTY || result.v.vt == VT_NULL) return call;
    const HRESULT hr = VariantChangeType(&result.v, &result.v, 0, VT_BSTR);
    if (FAILED(hr)) return HostCall{false, ErrorText(hr)};
    // A null string is an empty call.
    if (result.v.bstrVal) text = ThreadAnsiFromWide(result.v.bstrVal, SysStringLen(result.v.bstrVal));
    return call;
}

HostCall HostLink::SendCommand(const std::wstring& command) {
    ScopedVariant text;
    text.v.vt = VT_BSTR;
    text.v.bstrVal = SysAllocStringLen(command.data(), static_cast<UINT>(command.size()));
    ScopedVariant result;
    // The host's return value is dropped; only success or the error text reaches the caller.
    return Invoke(kHostSendCommand, DISPATCH_METHOD, &text.v, 1, &result.v);
}
