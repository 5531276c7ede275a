// Where the live windows open on the operator's screen, worked out from the
// work area and the windows' real sizes: apart from each other where the
// screen has room, so that no window hides another's title bar or boxes;
// where it has not, overlapping only where the window behind has neither
// (its margins, the empty end of a short last row) if that fits; else in the
// screen's corners, hiding few boxes, or in a cascade, so that every title
// bar and close box stays on the screen and uncovered. No window in here:
// windows/ measures the windows and the work area and moves them.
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
// frame's top its title bar reaches (the bar spans the whole width), and its
// boxes (check boxes, region labels, the DXCC table), each relative to the
// frame's top-left corner. A window with a sizing frame may open narrower,
// down to minWidth; its boxes then end as far from the right edge as before.
struct WindowShape {
    int width = 0;
    int height = 0;
    int titleBottom = 0;
    std::vector<PlaceRect> boxes;
    int minWidth = 0;
};

// A window already on the screen, and whether it lies in front of the one
// being placed (a topmost window, or one opened later in its band).
struct ShownWindow {
    PlaceRect frame;
    WindowShape shape;
    bool inFront = false;
};

// How the first-time places share the screen.
enum class Layout {
    Apart,    // no window over another's title bar or boxes, whichever is in front
    Tucked,   // one district window over the other's margin or empty row ends, and only there
    Corners,  // overlapping in the screen's corners: boxes covered, no title bar
    Cascade,  // stepped from the corner: boxes covered, no title bar
};

struct FirstPlaces {
    std::array<PlaceRect, kLiveWindowCount> frames;  // a narrowed window has a narrower frame
    Layout layout = Layout::Apart;
    // The OK/OL window in front of the OM window (which opens after it, and
    // so is put behind it); otherwise the windows keep the order they open in.
    bool okOlInFront = false;
};

// The first-time places of the four windows on this work area at this DPI,
// the first of these that fits:
// - Apart: the places the windows have always had on a 1024 x 768 screen at
//   96 DPI (scaled to the DPI); else the setup and DXCC windows in a column
//   at the left and the district windows in one beside it (at the right
//   edge, the DXCC window narrowed to the room left, where the screen is
//   narrow);
// - Tucked: the district windows in opposite corners, the one in front over
//   the other only where that has no box (the empty end of its short last
//   row, its margin), the setup and DXCC windows in the other two corners;
//   a narrowed DXCC window takes its margins too, for its title's sake;
// - Corners: the same four corners where they keep every title bar free;
// - Cascade.
// `dataWindowsOnTop`: the data windows are topmost (and so in front of the
// setup window, which they open after); otherwise the setup window is in
// front of them.
FirstPlaces PlanFirstPlaces(const PlaceRect& work, const std::array<WindowShape, kLiveWindowCount>& shapes, int dpi,
                            bool dataWindowsOnTop);

// Where a window opens that wants `wanted` (its first-time place), with the
// other live windows where they are now: `wanted` while it keeps every title
// bar and box clear whichever window is in front, or while it keeps clear
// what its first-time `layout` keeps clear (every title bar and box in the
// windows' z-order when tucked, every title bar in corners or a cascade);
// otherwise the nearest place on the work area that keeps them clear;
// otherwise the first step of a cascade from the work area's corner that
// keeps every title bar uncovered. The result has the wanted frame's size.
PlaceRect PlaceAmong(const PlaceRect& work, const PlaceRect& wanted, const WindowShape& shape,
                     const std::vector<ShownWindow>& shown, int dpi, Layout layout);

// A saved place is kept while the operator can reach the window there: at
// least this much of its title bar's width, over the bar's whole height, on
// one monitor's work area, enough to drag it and to reach its system menu.
constexpr int kReachableTitleWidth = 40;
bool TitleBarReachable(const PlaceRect& titleBar, const std::vector<PlaceRect>& workAreas);
