#include "windows/mem_dc.h"

CMemDC::CMemDC(HDC target) : m_target(target) {
    if (GetDeviceCaps(target, TECHNOLOGY) == DT_RASPRINTER) return;
    GetClipBox(target, &m_rect);
    const int width = m_rect.right - m_rect.left;
    const int height = m_rect.bottom - m_rect.top;
    if (width <= 0 || height <= 0) return;
    m_memory.Reset(CreateCompatibleDC(target));
    m_bitmap.Reset(CreateCompatibleBitmap(target, width, height));
    if (!m_memory || !m_bitmap) return;  // then draw straight into the target
    m_oldBitmap = SelectObject(m_memory.Get(), m_bitmap.Get());
    SetWindowOrgEx(m_memory.Get(), m_rect.left, m_rect.top, nullptr);
    m_offScreen = true;
}

CMemDC::~CMemDC() {
    if (!m_offScreen) return;
    BitBlt(m_target, m_rect.left, m_rect.top, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top, m_memory.Get(),
           m_rect.left, m_rect.top, SRCCOPY);
    SelectObject(m_memory.Get(), m_oldBitmap);
    // The bitmap and then the memory context are freed by their owners
    // (members end in reverse order).
}
