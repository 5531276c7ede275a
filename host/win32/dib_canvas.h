// A 32-bit DIB section on a memory DC: the verbs that look at pixels draw or
// copy into it and read the colours back as 0x00RRGGBB, top row first.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "windows/unique_handle.h"

// The pixels of a canvas as read at one moment, 0x00RRGGBB, top row first.
struct Capture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    // Outside the picture: 0xFFFFFFFF, a colour no pixel has.
    uint32_t At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? pixels[static_cast<size_t>(y) * width + x] : 0xFFFFFFFFu;
    }
};

class DibCanvas {
public:
    // Check Valid(): making the DC or the bitmap can fail (a size of 0, no memory).
    DibCanvas(int width, int height);
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    bool Valid() const { return m_dc && m_bitmap && m_bits; }
    HDC Dc() const { return m_dc.Get(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // One pixel of a valid canvas, inside it, after GDI has finished drawing.
    uint32_t At(int x, int y) const;
    // Every pixel; an empty capture when the canvas is not valid.
    Capture Read() const;

private:
    int m_width;
    int m_height;
    // Declared in the order they are made: the bitmap is selected out
    // before it is deleted, and deleted before its DC.
    UniqueHdc m_dc;
    UniqueHbitmap m_bitmap;
    std::optional<ScopedSelectObject> m_selection;
    void* m_bits = nullptr;
};
