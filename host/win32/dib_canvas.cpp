/*
 * Gives GDI a 32-bit bitmap to draw on whose pixels the program reads straight from memory through
 * m_bits, flushing GDI before each read.
 */
#include "host/win32/dib_canvas.h"

DibCanvas::DibCanvas(int width, int height) : m_width(width), m_height(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    {
        ScopedReleaseDC screen(nullptr);
        m_dc.Reset(CreateCompatibleDC(screen.Get()));
    }
    m_bitmap.Reset(CreateDIBSection(m_dc.Get(), &info, DIB_RGB_COLORS, &m_bits, nullptr, 0));
    // If either handle is missing nothing is selected, and Valid() reports the failure.
    if (m_dc && m_bitmap) m_selection.emplace(m_dc.Get(), m_bitmap.Get());
}

uint32_t DibCanvas::At(int x, int y) const {
    GdiFlush();
    // Rows of 32-bit pixels need no padding, so at width 10 pixel (3, 2) is element 23. The mask
    // clears the unused top byte.
    return static_cast<const uint32_t*>(m_bits)[static_cast<size_t>(y) * m_width + x] & 0x00FFFFFFu;
}

Capture DibCanvas::Read() const {
    Capture capture;
    if (!Valid()) return capture;
    GdiFlush();
    capture.width = m_width;
    capture.height = m_height;
    const auto* bits = static_cast<const uint32_t*>(m_bits);
    capture.pixels.assign(bits, bits + static_cast<size_t>(m_width) * m_height);
    for (uint32_t& p : capture.pixels) p &= 0x00FFFFFFu;
    return capture;
}
