// Where the live windows open on the operator's screen, worked out from the
// work area and the windows' real sizes: apart from each other where the
// screen has room, so that no window hides another's title bar or boxes;
// overlapping where it has not (in the screen's corners where that hides
// few boxes, else in a cascade), so that every title bar and close box stays
// on the screen and uncovered. No window in here: windows/ measures the windows
// and the work area and moves them.
#pragma once

#include <array>
#include <vector>

struct PlaceRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const PlaceRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// The four live windows, in the order the setup window opens them.
enum class LiveWindow { Setup, Dxcc, OkOl, Om };
constexpr int kLiveWindowCount = 4;

// A window as the placement sees it: its frame's size, how far down from the
// frame's top its title bar reaches (the bar spans the whole width), and the
// part of the frame that holds its boxes (or the DXCC table), relative to the
// frame's top-left corner. A window with a sizing frame may open narrower,
// down to minWidth; its boxes then end as far from the right edge as before.
struct WindowShape {
    int width = 0;
    int height = 0;
    int titleBottom = 0;
    PlaceRect boxes;
    int minWidth = 0;
};

// A window already on the screen, and whether it lies in front of the one
// being placed (a topmost window, or one opened later in its band).
struct ShownWindow {
    PlaceRect frame;
    WindowShape shape;
    bool inFront = false;
};

struct FirstPlaces {
    std::array<PlaceRect, kLiveWindowCount> frames;  // a narrowed window has a narrower frame
    bool overlapping = false;                        // the screen has no room to keep them apart
};

// The first-time places of the four windows on this work area at this DPI:
// the places the windows have always had on a 1024 x 768 screen at 96 DPI
// (scaled to the DPI) where they fit apart; otherwise the setup and DXCC
// windows in a column at the left and the district windows in one at the
// right, the DXCC window narrowed to the room left; otherwise overlapping
// with every title bar free: the district windows in opposite corners, the
// setup and DXCC windows in the other two, where that keeps the title bars
// uncovered, or else a cascade.
// `dataWindowsOnTop`: the data windows are topmost (and so in front of the
// setup window, which they open after); otherwise the setup window is in
// front of them.
FirstPlaces PlanFirstPlaces(const PlaceRect& work, const std::array<WindowShape, kLiveWindowCount>& shapes, int dpi,
                            bool dataWindowsOnTop);

// Where a window opens that wants `wanted` (its first-time place), with the
// other live windows where they
// are now: `wanted` while it keeps every title bar and box clear (or, for a
// first-time place of overlapping windows, every title bar); otherwise the nearest
// place on the work area that keeps them clear; otherwise the first step of a
// cascade from the work area's corner that keeps every title bar uncovered.
// The result has the wanted frame's size.
PlaceRect PlaceAmong(const PlaceRect& work, const PlaceRect& wanted, const WindowShape& shape,
                     const std::vector<ShownWindow>& shown, int dpi, bool wantedOverlaps);
