// CMemDC: an off-screen buffer over a device context. Drawing goes into a
// bitmap of the target's clip box, in the target's coordinates, and reaches
// the target in one block transfer when the object ends, so the frequent
// repaints of the DXCC window do not flicker. Over a printer context it
// simply draws into the target.
#pragma once

#include <windows.h>

#include "windows/unique_handle.h"

class CMemDC {
public:
    explicit CMemDC(HDC target);
    ~CMemDC();
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    // Where to draw: the buffer, or the target itself.
    HDC Get() const { return m_offScreen ? m_memory.Get() : m_target; }

private:
    UniqueHdc m_memory;
    UniqueHbitmap m_bitmap;
    HGDIOBJ m_oldBitmap = nullptr;
    HDC m_target;
    RECT m_rect{};
    bool m_offScreen = false;
};
