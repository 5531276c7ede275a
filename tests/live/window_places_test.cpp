// The live windows' places on a table of screens, with the windows' sizes as
// Wine draws them at 96, 120 and 144 DPI (frame, title bar and boxes
// measured from the running plug-in). What is checked is what an operator
// sees: every title bar whole on the screen and uncovered, and, where the
// screen has room, no window over another's boxes.
#include "live/window_places.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Shapes = std::array<WindowShape, kLiveWindowCount>;

WindowShape Shape(int width, int height, int titleBottom, PlaceRect boxes, bool sizable = false) {
    return WindowShape{width, height, titleBottom, boxes, sizable ? width * 2 / 3 : width};
}

// Setup, DXCC (a sizing frame), OK/OL, OM.
Shapes ShapesAt(int dpi) {
    switch (dpi) {
    case 96:
        return {Shape(242, 96, 22, {18, 30, 231, 82}), Shape(397, 225, 23, {7, 26, 390, 218}, true),
                Shape(450, 325, 22, {15, 28, 439, 306}), Shape(461, 324, 22, {18, 28, 459, 306})};
    case 120:
        return {Shape(320, 118, 27, {23, 36, 307, 103}), Shape(526, 280, 28, {8, 32, 518, 272}, true),
                Shape(598, 405, 27, {19, 35, 583, 382}), Shape(612, 403, 27, {23, 35, 611, 382})};
    default:
        return {Shape(359, 134, 31, {26, 42, 346, 117}), Shape(593, 319, 33, {10, 37, 584, 309}, true),
                Shape(672, 459, 31, {21, 40, 655, 432}), Shape(688, 457, 31, {26, 40, 688, 432})};
    }
}

const char* const kNames[kLiveWindowCount] = {"setup", "dxcc", "okol", "om"};

PlaceRect Bar(const PlaceRect& frame, const WindowShape& s) {
    return {frame.left, frame.top, frame.right, frame.top + s.titleBottom};
}

PlaceRect BoxesOf(const PlaceRect& frame, const WindowShape& s) {
    return {frame.left + s.boxes.left, frame.top + s.boxes.top, frame.right - (s.width - s.boxes.right),
            frame.top + s.boxes.bottom};
}

bool Meet(const PlaceRect& a, const PlaceRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Within(const PlaceRect& a, const PlaceRect& work) {
    return a.left >= work.left && a.top >= work.top && a.right <= work.right && a.bottom <= work.bottom;
}

// The windows' order from back to front, as they open: the setup window is
// topmost, unless the data windows are too, and then they are in front of it.
std::vector<int> BackToFront(bool onTop) { return onTop ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{1, 2, 3, 0}; }

// What the operator cannot see, one line per fault.
std::vector<std::string> Hidden(const PlaceRect& work, const FirstPlaces& places, const Shapes& shapes, bool onTop) {
    std::vector<std::string> faults;
    const std::vector<int> order = BackToFront(onTop);
    for (size_t back = 0; back < order.size(); ++back) {
        const int b = order[back];
        if (!Within(Bar(places.frames[b], shapes[b]), work)) faults.push_back(std::string(kNames[b]) + " title off");
        for (size_t front = back + 1; front < order.size(); ++front) {
            const int f = order[front];
            if (Meet(places.frames[f], Bar(places.frames[b], shapes[b]))) {
                faults.push_back(std::string(kNames[f]) + " over " + kNames[b] + " title");
            }
            if (Meet(places.frames[f], BoxesOf(places.frames[b], shapes[b]))) {
                faults.push_back(std::string(kNames[f]) + " over " + kNames[b] + " boxes");
            }
        }
    }
    return faults;
}

struct Screen {
    int width, height, dpi;
    bool room;  // the four fit apart
};

std::string Name(const Screen& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height) + "_" + std::to_string(s.dpi) + "dpi";
}

void PrintTo(const Screen& s, std::ostream* out) { *out << Name(s); }

class FirstPlacesOnScreen : public ::testing::TestWithParam<Screen> {};

TEST_P(FirstPlacesOnScreen, ApartWhereThereIsRoomElseOverlappingWithWholeTitleBars) {
    const Screen screen = GetParam();
    // A task bar along the bottom, as the system keeps it off the work area.
    const PlaceRect work{0, 0, screen.width, screen.height - 30};
    const Shapes shapes = ShapesAt(screen.dpi);
    for (bool onTop : {false, true}) {
        SCOPED_TRACE(onTop ? "data windows on top" : "setup window in front");
        const FirstPlaces places = PlanFirstPlaces(work, shapes, screen.dpi, onTop);
        EXPECT_EQ(places.overlapping, !screen.room);
        std::vector<std::string> faults = Hidden(work, places, shapes, onTop);
        if (screen.room) {
            // Apart whatever the order in front: the operator may bring any
            // window forward.
            const std::vector<std::string> reversed = Hidden(work, places, shapes, !onTop);
            faults.insert(faults.end(), reversed.begin(), reversed.end());
            for (int i = 0; i < kLiveWindowCount; ++i) {
                if (!Within(places.frames[i], work)) faults.push_back(std::string(kNames[i]) + " off the screen");
            }
        } else {
            // Overlapping windows cover boxes, never a title bar or a
            // close box.
            std::vector<std::string> titleFaults;
            for (const std::string& f : faults) {
                if (f.find("boxes") == std::string::npos) titleFaults.push_back(f);
            }
            faults = titleFaults;
        }
        EXPECT_EQ(faults, std::vector<std::string>{});
        for (int i = 0; i < kLiveWindowCount; ++i) {
            EXPECT_EQ(places.frames[i].Height(), shapes[i].height) << kNames[i];
            EXPECT_GE(places.frames[i].Width(), shapes[i].minWidth) << kNames[i];
        }
    }
}

// No screen below 1280 x 1024 keeps the district windows apart above 96 DPI
// (they then open in the corners or in a cascade):
// at 120 DPI they are 598 + 612 pixels wide and 405 + 403 high; on 800 x 600
// at 96 DPI, 450 + 461 wide and 325 + 324 high. 683 x 512 at 96 DPI is what a
// host the system scales to 150 % on a 1024 x 768 screen sees.
INSTANTIATE_TEST_SUITE_P(Screens, FirstPlacesOnScreen,
                         ::testing::Values(Screen{683, 512, 96, false}, Screen{800, 600, 96, false},
                                           Screen{800, 600, 144, false}, Screen{1024, 768, 96, true},
                                           Screen{1024, 768, 120, false}, Screen{1024, 768, 144, false},
                                           Screen{1280, 1024, 96, true}, Screen{1280, 1024, 120, true},
                                           Screen{1280, 1024, 144, true}, Screen{1920, 1080, 96, true},
                                           Screen{1920, 1080, 120, true}, Screen{1920, 1080, 144, true}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return Name(info.param); });

TEST(FirstPlaces, OnA1024x768ScreenAt96DpiTheWindowsKeepTheirPlaces) {
    const FirstPlaces places = PlanFirstPlaces({0, 0, 1024, 768}, ShapesAt(96), 96, false);
    EXPECT_FALSE(places.overlapping);
    EXPECT_EQ(places.frames[0], (PlaceRect{10, 10, 252, 106}));
    EXPECT_EQ(places.frames[1], (PlaceRect{10, 130, 407, 355}));
    EXPECT_EQ(places.frames[2], (PlaceRect{420, 10, 870, 335}));
    EXPECT_EQ(places.frames[3], (PlaceRect{420, 360, 881, 684}));
}

TEST(FirstPlaces, StartAtTheWorkAreasCorner) {
    // A task bar at the left and the top: nothing opens under it.
    const PlaceRect work{60, 40, 1280, 1024};
    const FirstPlaces places = PlanFirstPlaces(work, ShapesAt(120), 120, false);
    for (const PlaceRect& frame : places.frames) {
        EXPECT_GE(frame.left, work.left);
        EXPECT_GE(frame.top, work.top);
    }
}

// PlaceAmong: one window opening while the others are where they are.
struct Opening {
    const char* what;
    PlaceRect work;
    WindowShape shape;
    PlaceRect wanted;
    std::vector<ShownWindow> shown;
};

PlaceRect At(int left, int top, const WindowShape& s) { return {left, top, left + s.width, top + s.height}; }

TEST(PlaceAmong, KeepsTitleBarsAndBoxesClear) {
    const Shapes s = ShapesAt(96);
    const PlaceRect small{0, 0, 1024, 768};
    const std::vector<Opening> openings = {
        // The OM window's first-time place with the OK/OL window saved at
        // 0,300 and the setup window at 980,700 (partly off the screen).
        {"om beside okol",
         small,
         s[3],
         At(420, 360, s[3]),
         {{At(0, 300, s[2]), s[2], false}, {At(980, 700, s[0]), s[0], true}}},
        // A wanted place in the bottom right corner, where the setup window is.
        {"dxcc beside setup", small, s[1], At(627, 543, s[1]), {{At(980, 700, s[0]), s[0], true}}},
        // A first-time place taken by a window the operator moved there.
        {"first place taken",
         {0, 0, 1280, 1024},
         s[3],
         At(420, 360, s[3]),
         {{At(300, 200, s[2]), s[2], false}, {At(50, 60, s[0]), s[0], true}}},
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.what);
        const PlaceRect placed = PlaceAmong(o.work, o.wanted, o.shape, o.shown, 96, false);
        const WindowShape& shape = o.shape;
        EXPECT_TRUE(Within(placed, o.work));
        EXPECT_EQ(placed.Width(), o.wanted.Width());
        for (const ShownWindow& w : o.shown) {
            EXPECT_FALSE(Meet(placed, Bar(w.frame, w.shape)));
            EXPECT_FALSE(Meet(placed, BoxesOf(w.frame, w.shape)));
            EXPECT_FALSE(Meet(w.frame, Bar(placed, shape)));
            EXPECT_FALSE(Meet(w.frame, BoxesOf(placed, shape)));
        }
    }
}

TEST(PlaceAmong, APlaceThatKeepsClearIsTakenAsItIs) {
    const Shapes s = ShapesAt(96);
    const PlaceRect wanted = At(500, 20, s[2]);
    EXPECT_EQ(PlaceAmong({0, 0, 1024, 768}, wanted, s[2], {{At(10, 10, s[0]), s[0], true}}, 96, false), wanted);
}

TEST(PlaceAmong, WithNoRoomLeftACascadeStepKeepsEveryTitleBarFree) {
    // 800 x 600: the OM window opens over the OK/OL and DXCC windows.
    const Shapes s = ShapesAt(96);
    const PlaceRect work{0, 0, 800, 600};
    const std::vector<ShownWindow> shown = {
        {At(10, 10, s[1]), s[1], false}, {At(33, 33, s[2]), s[2], false}, {At(548, 494, s[0]), s[0], true}};
    const PlaceRect placed = PlaceAmong(work, At(300, 200, s[3]), s[3], shown, 96, false);
    EXPECT_TRUE(Within(Bar(placed, s[3]), work));
    for (const ShownWindow& w : shown) {
        if (w.inFront) {
            EXPECT_FALSE(Meet(w.frame, Bar(placed, s[3])));
        } else {
            EXPECT_FALSE(Meet(placed, Bar(w.frame, w.shape)));
        }
    }
}

}  // namespace
