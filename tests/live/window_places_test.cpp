// The live windows' places on a table of screens, with the windows' sizes as
// Wine draws them at 96, 120 and 144 DPI (frame, title bar and boxes
// measured from the running plug-in: each box at 120 DPI, where the district
// windows fit only tucked over each other's empty row ends; the boxes' outline
// at 96 and 144 DPI). What is checked is what an operator
// sees: every title bar whole on the screen and uncovered, and, where the
// screen has room, no window over another's boxes.
#include "live/window_places.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Failures name the layout.
void PrintTo(Layout layout, std::ostream* out) {
    const char* const names[] = {"apart", "tucked", "corners", "cascade"};
    *out << names[static_cast<int>(layout)];
}

namespace {

using Shapes = std::array<WindowShape, kLiveWindowCount>;

WindowShape Shape(int width, int height, int titleBottom, std::vector<PlaceRect> boxes, bool sizable = false) {
    return WindowShape{width, height, titleBottom, std::move(boxes), sizable ? width * 2 / 3 : width};
}

// A district window's boxes: rows of check boxes in eight columns (a row's
// mark says which columns it fills), and the region labels.
struct Wall {
    int columns[8];
    int boxWidth, boxHeight;
    std::vector<std::pair<int, const char*>> rows;  // top, "11001111"
    std::vector<PlaceRect> labels;
};

std::vector<PlaceRect> BoxesOfWall(const Wall& wall) {
    std::vector<PlaceRect> boxes = wall.labels;
    for (const auto& [top, marks] : wall.rows) {
        for (int c = 0; c < 8; ++c) {
            if (marks[c] == '1') {
                boxes.push_back({wall.columns[c], top, wall.columns[c] + wall.boxWidth, top + wall.boxHeight});
            }
        }
    }
    return boxes;
}

// The OK/OL and OM windows at 120 DPI, frame-relative, as the test host's
// places verb reads them.
// clang-format off
const Wall kOkOl120{{19, 89, 159, 229, 307, 377, 447, 517}, 66, 19,
    {{57, "11111111"}, {78, "11111111"}, {98, "11001111"}, {145, "11111111"}, {166, "11111111"},
     {186, "00001100"}, {213, "11110000"}, {233, "11111111"}, {254, "11001111"}, {275, "00001110"},
     {301, "11110000"}, {321, "11111111"}, {342, "11111111"}, {363, "11001110"}},
    {{119, 35, 299, 50}, {375, 35, 555, 50}, {91, 123, 271, 138}, {379, 123, 559, 138},
     {91, 190, 271, 205}, {381, 211, 561, 226}, {93, 278, 273, 293}, {389, 299, 569, 314}}};
const Wall kOm120{{23, 93, 163, 233, 317, 387, 457, 527}, 66, 19,
    {{57, "11111111"}, {78, "11111110"}, {125, "11111111"}, {145, "11111110"}, {166, "10000000"},
     {192, "00001111"}, {213, "11111111"}, {233, "11111111"}, {254, "11101000"}, {301, "11111111"},
     {321, "11111111"}, {342, "11101111"}, {363, "00001000"}},
    {{93, 35, 293, 50}, {387, 35, 607, 50}, {101, 102, 301, 117}, {389, 102, 569, 117},
     {353, 170, 573, 185}, {101, 190, 301, 205}, {103, 278, 303, 293}, {391, 278, 611, 293}}};
// clang-format on

// Setup, DXCC (a sizing frame), OK/OL, OM.
Shapes ShapesAt(int dpi) {
    switch (dpi) {
    case 96:
        return {Shape(242, 96, 22, {{18, 30, 231, 82}}), Shape(397, 225, 23, {{7, 26, 390, 218}}, true),
                Shape(450, 325, 22, {{15, 28, 439, 306}}), Shape(461, 324, 22, {{18, 28, 459, 306}})};
    case 120:
        return {Shape(320, 118, 27, {{23, 36, 307, 103}}), Shape(526, 280, 28, {{8, 32, 518, 272}}, true),
                Shape(598, 405, 27, BoxesOfWall(kOkOl120)), Shape(612, 403, 27, BoxesOfWall(kOm120))};
    default:
        return {Shape(359, 134, 31, {{26, 42, 346, 117}}), Shape(593, 319, 33, {{10, 37, 584, 309}}, true),
                Shape(672, 459, 31, {{21, 40, 655, 432}}), Shape(688, 457, 31, {{26, 40, 688, 432}})};
    }
}

const char* const kNames[kLiveWindowCount] = {"setup", "dxcc", "okol", "om"};

PlaceRect Bar(const PlaceRect& frame, const WindowShape& s) {
    return {frame.left, frame.top, frame.right, frame.top + s.titleBottom};
}

bool Meet(const PlaceRect& a, const PlaceRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Does `front` cover any of the boxes of the window at `frame`?
bool OverBoxes(const PlaceRect& front, const PlaceRect& frame, const WindowShape& s) {
    for (const PlaceRect& b : s.boxes) {
        const PlaceRect box{frame.left + b.left, frame.top + b.top, frame.right - (s.width - b.right),
                            frame.top + b.bottom};
        if (Meet(front, box)) return true;
    }
    return false;
}

bool Within(const PlaceRect& a, const PlaceRect& work) {
    return a.left >= work.left && a.top >= work.top && a.right <= work.right && a.bottom <= work.bottom;
}

// The windows' order from back to front, as they open: the setup window is
// topmost, unless the data windows are too, and then they are in front of it;
// the OM window opens after the OK/OL window, in front of it unless tucked
// behind.
std::vector<int> BackToFront(bool onTop, bool okOlInFront) {
    std::vector<int> order = onTop ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{1, 2, 3, 0};
    if (okOlInFront) std::swap(order[onTop ? 2 : 1], order[onTop ? 3 : 2]);
    return order;
}

// What the operator cannot see, one line per fault.
std::vector<std::string> Hidden(const PlaceRect& work, const FirstPlaces& places, const Shapes& shapes, bool onTop,
                                bool okOlInFront) {
    std::vector<std::string> faults;
    const std::vector<int> order = BackToFront(onTop, okOlInFront);
    for (size_t back = 0; back < order.size(); ++back) {
        const int b = order[back];
        if (!Within(Bar(places.frames[b], shapes[b]), work)) faults.push_back(std::string(kNames[b]) + " title off");
        for (size_t front = back + 1; front < order.size(); ++front) {
            const int f = order[front];
            if (Meet(places.frames[f], Bar(places.frames[b], shapes[b]))) {
                faults.push_back(std::string(kNames[f]) + " over " + kNames[b] + " title");
            }
            if (OverBoxes(places.frames[f], places.frames[b], shapes[b])) {
                faults.push_back(std::string(kNames[f]) + " over " + kNames[b] + " boxes");
            }
        }
    }
    return faults;
}

struct Screen {
    int width, height, dpi;
    int taskBar;  // along the bottom, off the work area; Wine's virtual desktop has none
    Layout layout;
};

std::string Name(const Screen& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height) + "_" + std::to_string(s.dpi) + "dpi" +
           (s.taskBar ? "_task_bar" : "");
}

void PrintTo(const Screen& s, std::ostream* out) { *out << Name(s); }

class FirstPlacesOnScreen : public ::testing::TestWithParam<Screen> {};

TEST_P(FirstPlacesOnScreen, ApartWhereThereIsRoomElseOverlappingWithWholeTitleBars) {
    const Screen screen = GetParam();
    const PlaceRect work{0, 0, screen.width, screen.height - screen.taskBar};
    const Shapes shapes = ShapesAt(screen.dpi);
    for (bool onTop : {false, true}) {
        SCOPED_TRACE(onTop ? "data windows on top" : "setup window in front");
        const FirstPlaces places = PlanFirstPlaces(work, shapes, screen.dpi, onTop);
        EXPECT_EQ(places.layout, screen.layout);
        std::vector<std::string> faults = Hidden(work, places, shapes, onTop, places.okOlInFront);
        if (screen.layout == Layout::Apart) {
            // Apart whatever the order in front: the operator may bring any
            // window forward.
            const std::vector<std::string> reversed = Hidden(work, places, shapes, !onTop, true);
            faults.insert(faults.end(), reversed.begin(), reversed.end());
        }
        if (screen.layout == Layout::Apart || screen.layout == Layout::Tucked) {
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

// No screen below 1280 x 1024 keeps the district windows apart above 96 DPI:
// at 120 DPI they are 598 + 612 pixels wide and 405 + 403 high; on 800 x 600
// at 96 DPI, 450 + 461 wide and 325 + 324 high. At 120 DPI a 768-pixel work
// area holds them tucked, the OK/OL window in front over the OM window's
// short last row and margin (the OM window's boxes up to 361 pixels down
// but for one, the OK/OL window's title bar and boxes 382 pixels tall:
// 743 pixels together, and 766 with the OK/OL margin below); a task bar
// leaves too little (a 30-pixel one 738). 683 x 512 at 96 DPI is what a host
// the system scales to 150 % on a 1024 x 768 screen sees.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, FirstPlacesOnScreen,
                         ::testing::Values(Screen{683, 512, 96, 30, Layout::Cascade},
                                           Screen{800, 600, 96, 30, Layout::Corners},
                                           Screen{800, 600, 144, 30, Layout::Cascade},
                                           Screen{1024, 768, 96, 30, Layout::Apart},
                                           Screen{1024, 768, 120, 0, Layout::Tucked},
                                           Screen{1024, 768, 120, 30, Layout::Corners},
                                           Screen{1024, 768, 144, 30, Layout::Cascade},
                                           Screen{1280, 1024, 96, 30, Layout::Apart},
                                           Screen{1280, 1024, 120, 30, Layout::Apart},
                                           Screen{1280, 1024, 144, 30, Layout::Apart},
                                           Screen{1920, 1080, 96, 30, Layout::Apart},
                                           Screen{1920, 1080, 120, 30, Layout::Apart},
                                           Screen{1920, 1080, 144, 30, Layout::Apart}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return Name(info.param); });
// clang-format on

TEST(FirstPlaces, OnA1024x768ScreenAt96DpiTheWindowsKeepTheirPlaces) {
    const FirstPlaces places = PlanFirstPlaces({0, 0, 1024, 768}, ShapesAt(96), 96, false);
    EXPECT_EQ(places.layout, Layout::Apart);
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
        const PlaceRect placed = PlaceAmong(o.work, o.wanted, o.shape, o.shown, 96, Layout::Apart);
        const WindowShape& shape = o.shape;
        EXPECT_TRUE(Within(placed, o.work));
        EXPECT_EQ(placed.Width(), o.wanted.Width());
        for (const ShownWindow& w : o.shown) {
            EXPECT_FALSE(Meet(placed, Bar(w.frame, w.shape)));
            EXPECT_FALSE(OverBoxes(placed, w.frame, w.shape));
            EXPECT_FALSE(Meet(w.frame, Bar(placed, shape)));
            EXPECT_FALSE(OverBoxes(w.frame, placed, shape));
        }
    }
}

TEST(PlaceAmong, APlaceThatKeepsClearIsTakenAsItIs) {
    const Shapes s = ShapesAt(96);
    const PlaceRect wanted = At(500, 20, s[2]);
    EXPECT_EQ(PlaceAmong({0, 0, 1024, 768}, wanted, s[2], {{At(10, 10, s[0]), s[0], true}}, 96, Layout::Apart), wanted);
}

TEST(PlaceAmong, WithNoRoomLeftACascadeStepKeepsEveryTitleBarFree) {
    // 800 x 600: the OM window opens over the OK/OL and DXCC windows.
    const Shapes s = ShapesAt(96);
    const PlaceRect work{0, 0, 800, 600};
    const std::vector<ShownWindow> shown = {
        {At(10, 10, s[1]), s[1], false}, {At(33, 33, s[2]), s[2], false}, {At(548, 494, s[0]), s[0], true}};
    const PlaceRect placed = PlaceAmong(work, At(300, 200, s[3]), s[3], shown, 96, Layout::Corners);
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
