#include "live/window_places.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Pixels at 96 DPI to pixels at this DPI, rounded.
int Scaled(int pixels96, int dpi) { return (pixels96 * dpi + 48) / 96; }

// The margin from the work area's edges and the gap between two windows.
int Margin(int dpi) { return Scaled(10, dpi); }

bool Intersect(const PlaceRect& a, const PlaceRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const PlaceRect& inner, const PlaceRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

PlaceRect FrameAt(int left, int top, int width, int height) { return PlaceRect{left, top, left + width, top + height}; }

PlaceRect TitleBar(const PlaceRect& frame, const WindowShape& shape) {
    return PlaceRect{frame.left, frame.top, frame.right, frame.top + shape.titleBottom};
}

// A box on the screen. A narrowed frame keeps the boxes' distance from its
// right edge (only the DXCC window narrows, and its one box fills it).
PlaceRect BoxOn(const PlaceRect& frame, const WindowShape& shape, const PlaceRect& box) {
    return PlaceRect{frame.left + box.left, frame.top + box.top, box.right + frame.right - shape.width,
                     frame.top + box.bottom};
}

// `front` covers none of the title bar and boxes of the window at `frame`.
bool LeavesClear(const PlaceRect& front, const PlaceRect& frame, const WindowShape& shape) {
    if (!Intersect(front, frame)) return true;
    if (Intersect(front, TitleBar(frame, shape))) return false;
    for (const PlaceRect& box : shape.boxes) {
        if (Intersect(front, BoxOn(frame, shape, box))) return false;
    }
    return true;
}

// Neither window covers the other's title bar or boxes, whichever is in
// front.
bool Apart(const PlaceRect& a, const WindowShape& aShape, const PlaceRect& b, const WindowShape& bShape) {
    return LeavesClear(a, b, bShape) && LeavesClear(b, a, aShape);
}

// The windows in front leave the title bar and boxes of the window at
// `frame` clear, and it leaves those of the windows behind clear.
bool ClearInOrder(const PlaceRect& frame, const WindowShape& shape, const std::vector<ShownWindow>& shown) {
    for (const ShownWindow& s : shown) {
        if (s.inFront ? !LeavesClear(s.frame, frame, shape) : !LeavesClear(frame, s.frame, s.shape)) return false;
    }
    return true;
}

bool ApartFromAll(const PlaceRect& frame, const WindowShape& shape, const std::vector<ShownWindow>& shown) {
    for (const ShownWindow& s : shown) {
        if (!Apart(frame, shape, s.frame, s.shape)) return false;
    }
    return true;
}

// A cascade's rule: the title bar (with its close box) is whole on the work
// area, no window in front covers it, and it covers no title bar of a window
// behind.
bool TitleBarsFree(const PlaceRect& work, const PlaceRect& frame, const WindowShape& shape,
                   const std::vector<ShownWindow>& shown) {
    const PlaceRect bar = TitleBar(frame, shape);
    if (!Inside(bar, work)) return false;
    for (const ShownWindow& s : shown) {
        if (s.inFront ? Intersect(s.frame, bar) : Intersect(frame, TitleBar(s.frame, s.shape))) return false;
    }
    return true;
}

// A cascade's frame at `left`, `top`, moved as far as needed to keep its
// title bar, close box included, on the work area.
PlaceRect CascadeStep(const PlaceRect& work, int left, int top, int width, int height, int titleBottom) {
    left = std::max(work.left, std::min(left, work.right - width));
    top = std::max(work.top, std::min(top, work.bottom - titleBottom));
    return FrameAt(left, top, width, height);
}

WindowShape NarrowedTo(const WindowShape& shape, int width) {
    WindowShape narrowed = shape;
    for (PlaceRect& box : narrowed.boxes) box.right -= shape.width - width;
    narrowed.width = width;
    return narrowed;
}

// The DXCC window between the work area's left edge and `right` (a window
// beside it), `top` down: its full width a margin from both where it fits,
// else narrowed to all the room there, margins included, so that as much of
// its title shows as can ("... of 338" at its end). False when even that is
// narrower than it may be.
bool DxccBeside(const PlaceRect& work, int right, int top, int m, WindowShape& dxcc, PlaceRect& frame) {
    const int room = right - work.left;
    if (room - 2 * m >= dxcc.width) {
        frame = FrameAt(work.left + m, top, dxcc.width, dxcc.height);
        return true;
    }
    if (room < dxcc.minWidth) return false;
    dxcc = NarrowedTo(dxcc, room);
    frame = FrameAt(work.left, top, room, dxcc.height);
    return true;
}

using Frames = std::array<PlaceRect, kLiveWindowCount>;
using Shapes = std::array<WindowShape, kLiveWindowCount>;

bool AllApartOnWorkArea(const PlaceRect& work, const Frames& frames, const Shapes& shapes) {
    for (int i = 0; i < kLiveWindowCount; ++i) {
        if (!Inside(frames[i], work)) return false;
        for (int j = i + 1; j < kLiveWindowCount; ++j) {
            if (!Apart(frames[i], shapes[i], frames[j], shapes[j])) return false;
        }
    }
    return true;
}

constexpr int Index(LiveWindow w) { return static_cast<int>(w); }

// The places of the last round's 1024 x 768 layout, in pixels at 96 DPI
// from the work area's corner.
Frames DesignedPlaces(const PlaceRect& work, const Shapes& shapes, int dpi) {
    const int designed[kLiveWindowCount][2] = {{10, 10}, {10, 130}, {420, 10}, {420, 360}};
    Frames frames;
    for (int i = 0; i < kLiveWindowCount; ++i) {
        frames[i] = FrameAt(work.left + Scaled(designed[i][0], dpi), work.top + Scaled(designed[i][1], dpi),
                            shapes[i].width, shapes[i].height);
    }
    return frames;
}

// Setup over DXCC at the left, OK/OL over OM beside them: right after the
// left column on a wide screen (on two screens the system reports as one,
// the windows stay together on the first), else at the right edge with the
// DXCC window narrowed to the room between. False when even that does not
// fit apart.
bool TwoColumns(const PlaceRect& work, Shapes& shapes, int dpi, Frames& frames) {
    const int m = Margin(dpi);
    const WindowShape& setup = shapes[Index(LiveWindow::Setup)];
    const WindowShape& okOl = shapes[Index(LiveWindow::OkOl)];
    const WindowShape& om = shapes[Index(LiveWindow::Om)];
    const int leftColumnEnd = work.left + m + std::max(setup.width, shapes[Index(LiveWindow::Dxcc)].width);
    const int column = std::min(leftColumnEnd + m, work.right - m - std::max(okOl.width, om.width));
    frames[Index(LiveWindow::OkOl)] = FrameAt(column, work.top + m, okOl.width, okOl.height);
    frames[Index(LiveWindow::Om)] = FrameAt(column, frames[Index(LiveWindow::OkOl)].bottom + m, om.width, om.height);
    frames[Index(LiveWindow::Setup)] = FrameAt(work.left + m, work.top + m, setup.width, setup.height);
    if (!DxccBeside(work, column, frames[Index(LiveWindow::Setup)].bottom + m, m, shapes[Index(LiveWindow::Dxcc)],
                    frames[Index(LiveWindow::Dxcc)])) {
        return false;
    }
    return AllApartOnWorkArea(work, frames, shapes);
}

// The frame nearest `wanted` (same size) on the work area that keeps apart
// from every shown window; false when there is none. The places tried are
// the work area's edges and the shown windows' edges, a gap away.
bool NearestApart(const PlaceRect& work, const PlaceRect& wanted, const WindowShape& shape,
                  const std::vector<ShownWindow>& shown, int dpi, PlaceRect& found) {
    const int m = Margin(dpi);
    const int w = wanted.Width();
    const int h = wanted.Height();
    std::vector<int> xs{wanted.left, work.left + m, work.right - m - w, work.left, work.right - w};
    std::vector<int> ys{wanted.top, work.top + m, work.bottom - m - h, work.top, work.bottom - h};
    for (const ShownWindow& s : shown) {
        xs.insert(xs.end(), {s.frame.right + m, s.frame.left - m - w, s.frame.left});
        ys.insert(ys.end(), {s.frame.bottom + m, s.frame.top - m - h, s.frame.top});
    }
    long best = std::numeric_limits<long>::max();
    for (int y : ys) {
        for (int x : xs) {
            const PlaceRect frame = FrameAt(x, y, w, h);
            if (!Inside(frame, work) || !ApartFromAll(frame, shape, shown)) continue;
            const long distance =
                std::labs(static_cast<long>(x) - wanted.left) + std::labs(static_cast<long>(y) - wanted.top);
            // Ties go to the higher place, then the one further left, so the
            // choice does not depend on the order tried.
            if (distance < best || (distance == best && (y < found.top || (y == found.top && x < found.left)))) {
                best = distance;
                found = frame;
            }
        }
    }
    return best != std::numeric_limits<long>::max();
}

// The windows' order from back to front as they open: the setup window is
// topmost, in front of the data windows unless they are topmost too, and
// then it is behind them, as they open after it. The OM window opens after
// the OK/OL window, and so in front of it unless it is put behind.
std::array<LiveWindow, kLiveWindowCount> BackToFront(bool dataWindowsOnTop, bool okOlInFront) {
    const LiveWindow back = okOlInFront ? LiveWindow::Om : LiveWindow::OkOl;
    const LiveWindow front = okOlInFront ? LiveWindow::OkOl : LiveWindow::Om;
    if (dataWindowsOnTop) return {LiveWindow::Setup, LiveWindow::Dxcc, back, front};
    return {LiveWindow::Dxcc, back, front, LiveWindow::Setup};
}

// Every title bar whole on the work area and under no window in front of it.
bool TitleBarsFreeInOrder(const PlaceRect& work, const Frames& frames, const Shapes& shapes, bool dataWindowsOnTop) {
    std::vector<ShownWindow> behind;
    for (LiveWindow w : BackToFront(dataWindowsOnTop, false)) {
        const int i = Index(w);
        if (!TitleBarsFree(work, frames[i], shapes[i], behind)) return false;
        behind.push_back(ShownWindow{frames[i], shapes[i], false});
    }
    return true;
}

// Every window whole on the work area, its title bar and boxes under no
// window in front of it.
bool ClearOnWorkAreaInOrder(const PlaceRect& work, const Frames& frames, const Shapes& shapes, bool dataWindowsOnTop,
                            bool okOlInFront) {
    std::vector<ShownWindow> behind;
    for (LiveWindow w : BackToFront(dataWindowsOnTop, okOlInFront)) {
        const int i = Index(w);
        if (!Inside(frames[i], work) || !ClearInOrder(frames[i], shapes[i], behind)) return false;
        behind.push_back(ShownWindow{frames[i], shapes[i], false});
    }
    return true;
}

// The district windows in opposite corners, the one behind at the top left,
// the one in front at the bottom right over no box of the other, only over
// its margin and the empty ends of its last rows (the wider screens leave a
// margin at the edges, the narrower ones none); the setup window at the top
// right, the DXCC window at the bottom left narrowed to the room beside the
// window in front. False when no box and no title bar can be kept clear so.
bool Tucked(const PlaceRect& work, Shapes& shapes, int dpi, bool dataWindowsOnTop, FirstPlaces& places) {
    const int m = Margin(dpi);
    const WindowShape& setup = shapes[Index(LiveWindow::Setup)];
    const WindowShape dxcc = shapes[Index(LiveWindow::Dxcc)];
    for (bool okOlInFront : {false, true}) {
        const LiveWindow back = okOlInFront ? LiveWindow::Om : LiveWindow::OkOl;
        const LiveWindow front = okOlInFront ? LiveWindow::OkOl : LiveWindow::Om;
        const WindowShape& b = shapes[Index(back)];
        const WindowShape& f = shapes[Index(front)];
        for (int edge : {m, 0}) {
            Frames& frames = places.frames;
            frames[Index(back)] = FrameAt(work.left + edge, work.top + edge, b.width, b.height);
            frames[Index(front)] =
                FrameAt(work.right - edge - f.width, work.bottom - edge - f.height, f.width, f.height);
            frames[Index(LiveWindow::Setup)] =
                FrameAt(work.right - m - setup.width, work.top + m, setup.width, setup.height);
            shapes[Index(LiveWindow::Dxcc)] = dxcc;
            if (!DxccBeside(work, frames[Index(front)].left, work.bottom - m - dxcc.height, m,
                            shapes[Index(LiveWindow::Dxcc)], frames[Index(LiveWindow::Dxcc)])) {
                continue;
            }
            if (ClearOnWorkAreaInOrder(work, frames, shapes, dataWindowsOnTop, okOlInFront)) {
                places.okOlInFront = okOlInFront;
                return true;
            }
        }
    }
    shapes[Index(LiveWindow::Dxcc)] = dxcc;
    return false;
}

// The district windows in opposite corners, OK/OL at the top left and OM at
// the bottom right, overlapping where they must; the setup window at the
// top right and the DXCC window at the bottom left, narrowed to the room
// beside the OM window. False when a title bar would be covered.
bool Corners(const PlaceRect& work, Shapes& shapes, int dpi, bool dataWindowsOnTop, Frames& frames) {
    const int m = Margin(dpi);
    const WindowShape& setup = shapes[Index(LiveWindow::Setup)];
    const WindowShape& okOl = shapes[Index(LiveWindow::OkOl)];
    const WindowShape& om = shapes[Index(LiveWindow::Om)];
    frames[Index(LiveWindow::OkOl)] = FrameAt(work.left + m, work.top + m, okOl.width, okOl.height);
    frames[Index(LiveWindow::Om)] =
        FrameAt(work.right - m - om.width, work.bottom - m - om.height, om.width, om.height);
    frames[Index(LiveWindow::Setup)] = FrameAt(work.right - m - setup.width, work.top + m, setup.width, setup.height);
    WindowShape& dxcc = shapes[Index(LiveWindow::Dxcc)];
    if (!DxccBeside(work, frames[Index(LiveWindow::Om)].left, work.bottom - m - dxcc.height, m, dxcc,
                    frames[Index(LiveWindow::Dxcc)])) {
        return false;
    }
    return TitleBarsFreeInOrder(work, frames, shapes, dataWindowsOnTop);
}

// The cascade of all four from the work area's corner, the window furthest
// back first: each window one title bar below and right of the one behind
// it, so every title bar shows above the windows in front. The setup window
// goes to a corner of its own where it hides nothing there.
Frames Cascade(const PlaceRect& work, const Shapes& shapes, int dpi, bool dataWindowsOnTop) {
    const int m = Margin(dpi);
    const LiveWindow data[] = {LiveWindow::Dxcc, LiveWindow::OkOl, LiveWindow::Om};
    Frames frames;
    std::vector<ShownWindow> placed;
    int left = work.left + m;
    int top = work.top + m;
    for (LiveWindow w : data) {
        const WindowShape& s = shapes[Index(w)];
        frames[Index(w)] = CascadeStep(work, left, top, s.width, s.height, s.titleBottom);
        placed.push_back(ShownWindow{frames[Index(w)], s, false});
        left = frames[Index(w)].left + s.titleBottom;
        top = frames[Index(w)].top + s.titleBottom;
    }
    const WindowShape& setup = shapes[Index(LiveWindow::Setup)];
    const PlaceRect corners[] = {
        FrameAt(work.right - m - setup.width, work.bottom - m - setup.height, setup.width, setup.height),
        FrameAt(work.left + m, work.bottom - m - setup.height, setup.width, setup.height),
        FrameAt(work.right - m - setup.width, work.top + m, setup.width, setup.height)};
    for (const PlaceRect& corner : corners) {
        if (Inside(corner, work) && ApartFromAll(corner, setup, placed)) {
            frames[Index(LiveWindow::Setup)] = corner;
            return frames;
        }
    }
    if (!dataWindowsOnTop) {
        // In front of them all: the last step.
        frames[Index(LiveWindow::Setup)] = CascadeStep(work, left, top, setup.width, setup.height, setup.titleBottom);
        return frames;
    }
    // Behind them all: the first step, the data windows one step further.
    frames[Index(LiveWindow::Setup)] =
        CascadeStep(work, work.left + m, work.top + m, setup.width, setup.height, setup.titleBottom);
    for (LiveWindow w : data) {
        PlaceRect& f = frames[Index(w)];
        f = CascadeStep(work, f.left + setup.titleBottom, f.top + setup.titleBottom, f.Width(), f.Height(),
                        shapes[Index(w)].titleBottom);
    }
    return frames;
}

}  // namespace

FirstPlaces PlanFirstPlaces(const PlaceRect& work, const Shapes& shapes, int dpi, bool dataWindowsOnTop) {
    FirstPlaces places;
    places.frames = DesignedPlaces(work, shapes, dpi);
    if (AllApartOnWorkArea(work, places.frames, shapes)) return places;
    Shapes narrowed = shapes;
    if (TwoColumns(work, narrowed, dpi, places.frames)) return places;
    places.layout = Layout::Tucked;
    narrowed = shapes;
    if (Tucked(work, narrowed, dpi, dataWindowsOnTop, places)) return places;
    places.layout = Layout::Corners;
    narrowed = shapes;
    if (Corners(work, narrowed, dpi, dataWindowsOnTop, places.frames)) return places;
    places.layout = Layout::Cascade;
    places.frames = Cascade(work, shapes, dpi, dataWindowsOnTop);
    return places;
}

PlaceRect PlaceAmong(const PlaceRect& work, const PlaceRect& wanted, const WindowShape& fullShape,
                     const std::vector<ShownWindow>& shown, int dpi, Layout layout) {
    const WindowShape shape = wanted.Width() < fullShape.width ? NarrowedTo(fullShape, wanted.Width()) : fullShape;
    if (Inside(wanted, work) && ApartFromAll(wanted, shape, shown)) return wanted;
    if (layout == Layout::Tucked && Inside(wanted, work) && ClearInOrder(wanted, shape, shown)) return wanted;
    if ((layout == Layout::Corners || layout == Layout::Cascade) && TitleBarsFree(work, wanted, shape, shown)) {
        return wanted;
    }
    PlaceRect found = wanted;
    if (NearestApart(work, wanted, shape, shown, dpi, found)) return found;
    const int m = Margin(dpi);
    for (int step = 0; step < 32; ++step) {
        const int offset = step * shape.titleBottom;
        const PlaceRect frame = CascadeStep(work, work.left + m + offset, work.top + m + offset, wanted.Width(),
                                            wanted.Height(), shape.titleBottom);
        if (TitleBarsFree(work, frame, shape, shown)) return frame;
    }
    return wanted;
}

bool TitleBarReachable(const PlaceRect& bar, const std::vector<PlaceRect>& workAreas) {
    for (const PlaceRect& work : workAreas) {
        const int width = std::min(bar.right, work.right) - std::max(bar.left, work.left);
        if (width >= kReachableTitleWidth && bar.top >= work.top && bar.bottom <= work.bottom) return true;
    }
    return false;
}
