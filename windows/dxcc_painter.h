// The picture of the DXCC window's table control: the sorted block of DXCC
// prefixes worked on the current band, or, while a call is typed, the
// earlier QSOs with that call per band. Draws into any DC.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "live/live_update_rules.h"

struct DxccPicture {
    std::string typedCall;
    int currentBand = -1;                // 0..5, or -1 outside the bands
    std::vector<std::string> dxccBlock;  // the band's prefixes, sorted
    PrevQsoRows prevQsoRows;
};

// Paints the picture over the rectangle, a client area starting at 0, 0:
// its right and bottom edges are the picture's width and height.
void PaintDxccContent(HDC dc, const RECT& rect, const DxccPicture& picture);
