// The test host's "Quor2.Application" automation object: the three members
// the plug-in's live windows use, by their fixed dispatch ids. A script sets
// the frequency and the entry text; every command received is recorded.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

// What the script and the object share; verbs run on the host's main
// thread, calls arrive on the object's own thread.
class AutomationState {
public:
    void SetFrequencyHz(double hz);
    void SetEntryText(const std::wstring& text);
    double FrequencyHz() const;
    std::wstring EntryText() const;
    void RecordCommand(const std::wstring& command);
    std::vector<std::wstring> Commands() const;
    // While failing, every call is answered with an automation error.
    void SetFailing(bool failing);
    bool Failing() const;
    // While holding, every call waits in the object until the hold ends: a
    // call that is in flight for as long as the script wants.
    void SetHolding(bool holding);
    // Waits until a call is held; false after the time limit.
    bool WaitForHeldCall(int timeoutMs);
    // What the object does first with every call.
    void HoldIfAsked();

private:
    mutable std::mutex m_lock;
    double m_frequencyHz = 0.0;
    std::wstring m_entryText;
    std::vector<std::wstring> m_commands;
    bool m_failing = false;
    bool m_holding = false;
    int m_held = 0;
    std::condition_variable m_changed;
};

class HostAutomationObject : public IDispatch {
public:
    explicit HostAutomationObject(AutomationState& state) : m_state(state) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO*, UINT* argError) override;

private:
    virtual ~HostAutomationObject() = default;

    AutomationState& m_state;
    LONG m_references = 1;
};
