/*
 * Paints one of two pictures from a DxccPicture: a wrapped block of prefixes when no call is
 * typed, otherwise a table with a row per band. Both fill the whole rectangle before drawing text,
 * so nothing of an earlier paint remains. The caller must have filled in the part that this choice
 * needs.
 */
#include "windows/dxcc_painter.h"

#include "windows/live_dialog.h"

namespace {
// The DC's own brush in the colour wanted: no brush made per paint.
void Fill(HDC dc, const RECT& rect, COLORREF colour) {
    const COLORREF previous = SetDCBrushColor(dc, colour);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    // CLR_INVALID means the colour could not be set, so there is nothing to put back.
    if (previous != CLR_INVALID) SetDCBrushColor(dc, previous);
}

void Text(HDC dc, int x, int y, const std::string& text) {
    TextOutA(dc, x, y, text.data(), static_cast<int>(text.size()));
}

// A short or empty row reads as blank cells; the static string keeps the returned reference valid.
const std::string& Entry(const std::vector<std::string>& row, size_t index) {
    static const std::string none;
    return index < row.size() ? row[index] : none;
}

void PaintDxccBlock(HDC dc, const RECT& rect, const DxccPicture& picture) {
    Fill(dc, rect, kCream);
    if (picture.currentBand < 0) return;
    SetBkMode(dc, TRANSPARENT);
    const int right = rect.right;
    int x = 5;
    int y = 15;
    // Lines below the bottom edge are simply not seen: no scrolling.
    for (const std::string& prefix : picture.dxccBlock) {
        Text(dc, x, y, prefix);
        x += 40;
        // At a width of 200 the columns are 5, 45, 85 and 125; the next x, 165, exceeds 160, so
        // the line wraps and y goes from 15 to 30.
        if (x > right - 40) {
            y += 15;
            x = 5;
        }
    }
}

void PaintPrevQsoTable(HDC dc, const RECT& rect, const DxccPicture& picture) {
    Fill(dc, rect, RGB(255, 255, 198));
    const int right = rect.right;
    // A seventh each for the heading and bands 0 to 5. At height 210 the pitch is 30: band 2 is
    // highlighted from 100 to 120, and its text, at j = 3, also starts at 100.
    const int pitch = rect.bottom / 7;
    if (picture.currentBand >= 0) {
        const RECT row{0, pitch * (picture.currentBand + 1) + 10, right, pitch * (picture.currentBand + 2)};
        Fill(dc, row, RGB(198, 255, 255));
    }
    SetBkMode(dc, TRANSPARENT);
    // The heading is English in both languages.
    Text(dc, 20, 14, "Band");
    Text(dc, 100, 14, "Mode");
    Text(dc, 150, 0, picture.typedCall);
    Text(dc, 178, 14, "Time");
    Text(dc, 240, 14, "DISTRICT/NR");
    for (int j = 1; j <= kBandCount; ++j) {
        const std::vector<std::string>& row = picture.prevQsoRows[j - 1];
        const int y = pitch * j + 10;
        Text(dc, 20, y, Entry(row, 0));
        Text(dc, 100, y, Entry(row, 1));
        Text(dc, 180, y, Entry(row, 2));
        Text(dc, 267, y, Entry(row, 3));
    }
}
}  // namespace

void PaintDxccContent(HDC dc, const RECT& rect, const DxccPicture& picture) {
    if (picture.typedCall.empty()) {
        PaintDxccBlock(dc, rect, picture);
    } else {
        PaintPrevQsoTable(dc, rect, picture);
    }
}
