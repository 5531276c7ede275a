// Owners for the Windows handle kinds the dialogs and windows use, and the
// scoped helpers that undo a GDI selection, release a window's DC and
// clear a VARIANT.
#pragma once

#include <windows.h>

#include "windows/unique_any.h"

using UniqueHbrush = UniqueAny<HBRUSH, &DeleteObject>;
using UniqueHbitmap = UniqueAny<HBITMAP, &DeleteObject>;
using UniqueHdc = UniqueAny<HDC, &DeleteDC>;  // from CreateCompatibleDC / CreateDC
using UniqueHmodule = UniqueAny<HMODULE, &FreeLibrary>;
using UniqueHandle = UniqueAny<HANDLE, &CloseHandle>;     // events, threads: null means none
using UniqueHfile = UniqueAny<HANDLE, &CloseHandle, -1>;  // CreateFile: INVALID_HANDLE_VALUE means none
using UniqueFindHandle = UniqueAny<HANDLE, &FindClose, -1>;
using UniqueHhook = UniqueAny<HHOOK, &UnhookWindowsHookEx>;
using UniqueHwnd = UniqueAny<HWND, &DestroyWindow>;  // a window of this thread
using UniqueBstr = UniqueAny<BSTR, &SysFreeString>;

// A VARIANT that is cleared on every way out.
struct ScopedVariant {
    VARIANT v;
    ScopedVariant() { VariantInit(&v); }
    ~ScopedVariant() { VariantClear(&v); }
    ScopedVariant(const ScopedVariant&) = delete;
    ScopedVariant& operator=(const ScopedVariant&) = delete;
};

// Selects an object into a DC and selects the previous one back at the end
// of the scope, so the caller's object can be deleted afterwards.
class ScopedSelectObject {
public:
    ScopedSelectObject(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(SelectObject(dc, object)) {}
    ~ScopedSelectObject() {
        if (m_old && m_old != HGDI_ERROR) SelectObject(m_dc, m_old);
    }
    ScopedSelectObject(const ScopedSelectObject&) = delete;
    ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

// The DC of a window from GetDC, released with the same window it came
// from: ReleaseDC with another window (or none) leaks a shared DC.
class ScopedReleaseDC {
public:
    explicit ScopedReleaseDC(HWND window) : m_window(window), m_dc(GetDC(window)) {}
    ~ScopedReleaseDC() {
        if (m_dc) ReleaseDC(m_window, m_dc);
    }
    ScopedReleaseDC(const ScopedReleaseDC&) = delete;
    ScopedReleaseDC& operator=(const ScopedReleaseDC&) = delete;

    HDC Get() const { return m_dc; }
    HWND Window() const { return m_window; }
    explicit operator bool() const { return m_dc != nullptr; }

private:
    HWND m_window;
    HDC m_dc;
};
