// The live windows' places on a table of screens, with the windows' sizes as
// Wine draws them at 96, 120 and 144 DPI (frame, title bar and boxes
// measured from the running plug-in: each box of the district windows, which
// fit some screens only tucked over each other's margin and empty row ends;
// the outline of the setup window's boxes). What is checked is what an operator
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

// A district window's boxes: rows of check boxes in eight columns, the
// same at every DPI (a row's mark says which columns it fills), and the
// region labels.
// clang-format off
const char* const kOkOlRows[] = {"11111111", "11111111", "11001111", "11111111", "11111111", "00001100", "11110000",
                                 "11111111", "11001111", "00001110", "11110000", "11111111", "11111111", "11001110"};
const char* const kOmRows[] = {"11111111", "11111110", "11111111", "11111110", "10000000", "00001111", "11111111",
                               "11111111", "11101000", "11111111", "11111111", "11101111", "00001000"};
// clang-format on

struct Wall {
    int columns[8];
    int boxWidth, boxHeight;
    std::vector<int> rowTops;
    std::vector<PlaceRect> labels;
};

std::vector<PlaceRect> BoxesOfWall(const Wall& wall, const char* const* rows) {
    std::vector<PlaceRect> boxes = wall.labels;
    for (size_t r = 0; r < wall.rowTops.size(); ++r) {
        const int top = wall.rowTops[r];
        for (int c = 0; c < 8; ++c) {
            if (rows[r][c] == '1') {
                boxes.push_back({wall.columns[c], top, wall.columns[c] + wall.boxWidth, top + wall.boxHeight});
            }
        }
    }
    return boxes;
}

// The OK/OL and OM windows' boxes at 96, 120 and 144 DPI, frame-relative, as
// the test host's "places boxes" reads them.
// clang-format off
const Wall kOkOl96{{15, 68, 120, 173, 231, 284, 336, 389}, 50, 15,
    {46, 63, 79, 117, 133, 150, 171, 187, 204, 220, 241, 258, 274, 291},
    {{90, 28, 225, 40}, {282, 28, 417, 40}, {69, 99, 204, 111}, {285, 99, 420, 111},
     {69, 153, 204, 165}, {287, 169, 422, 181}, {71, 223, 206, 235}, {293, 240, 428, 252}}};
const Wall kOm96{{18, 71, 123, 176, 239, 291, 344, 396}, 50, 15,
    {46, 63, 100, 117, 133, 154, 171, 187, 204, 241, 258, 274, 291},
    {{71, 28, 221, 40}, {291, 28, 456, 40}, {77, 82, 227, 94}, {293, 82, 428, 94},
     {77, 153, 227, 165}, {266, 136, 431, 148}, {78, 223, 228, 235}, {294, 223, 459, 235}}};
const Wall kOkOl120{{19, 89, 159, 229, 307, 377, 447, 517}, 66, 19,
    {57, 78, 98, 145, 166, 186, 213, 233, 254, 275, 301, 321, 342, 363},
    {{119, 35, 299, 50}, {375, 35, 555, 50}, {91, 123, 271, 138}, {379, 123, 559, 138},
     {91, 190, 271, 205}, {381, 211, 561, 226}, {93, 278, 273, 293}, {389, 299, 569, 314}}};
const Wall kOm120{{23, 93, 163, 233, 317, 387, 457, 527}, 66, 19,
    {57, 78, 125, 145, 166, 192, 213, 233, 254, 301, 321, 342, 363},
    {{93, 35, 293, 50}, {387, 35, 607, 50}, {101, 102, 301, 117}, {389, 102, 569, 117},
     {353, 170, 573, 185}, {101, 190, 301, 205}, {103, 278, 303, 293}, {391, 278, 611, 293}}};
const Wall kOkOl144{{21, 100, 179, 257, 345, 424, 503, 581}, 74, 21,
    {65, 88, 112, 165, 188, 212, 241, 265, 288, 312, 341, 365, 388, 411},
    {{134, 40, 337, 57}, {422, 40, 625, 57}, {102, 139, 305, 156}, {426, 139, 629, 156},
     {102, 216, 305, 233}, {428, 239, 631, 256}, {104, 316, 307, 333}, {437, 339, 640, 356}}};
const Wall kOm144{{26, 104, 183, 262, 356, 435, 514, 593}, 74, 21,
    {65, 88, 142, 165, 188, 218, 241, 265, 288, 341, 365, 388, 411},
    {{104, 40, 329, 57}, {435, 40, 683, 57}, {113, 116, 338, 133}, {437, 116, 640, 133},
     {113, 216, 338, 233}, {397, 193, 645, 210}, {116, 316, 341, 333}, {440, 316, 688, 333}}};
// clang-format on

// Setup, DXCC (a sizing frame), OK/OL, OM.
Shapes ShapesAt(int dpi) {
    switch (dpi) {
    case 96:
        return {Shape(242, 96, 22, {{18, 30, 231, 82}}), Shape(397, 225, 23, {{7, 26, 390, 218}}, true),
                Shape(450, 325, 22, BoxesOfWall(kOkOl96, kOkOlRows)), Shape(461, 324, 22, BoxesOfWall(kOm96, kOmRows))};
    case 120:
        return {Shape(320, 118, 27, {{23, 36, 307, 103}}), Shape(526, 280, 28, {{8, 32, 518, 272}}, true),
                Shape(598, 405, 27, BoxesOfWall(kOkOl120, kOkOlRows)),
                Shape(612, 403, 27, BoxesOfWall(kOm120, kOmRows))};
    default:
        return {Shape(359, 134, 31, {{26, 42, 346, 117}}), Shape(593, 319, 33, {{10, 37, 584, 309}}, true),
                Shape(672, 459, 31, BoxesOfWall(kOkOl144, kOkOlRows)),
                Shape(688, 457, 31, BoxesOfWall(kOm144, kOmRows))};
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
                                           Screen{853, 640, 96, 0, Layout::Tucked},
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
                                           Screen{1920, 1080, 144, 30, Layout::Apart},
                                           Screen{2048, 768, 96, 0, Layout::Apart},
                                           Screen{2560, 1024, 120, 30, Layout::Apart}),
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

// A saved place is kept exactly while its title bar can be reached on one
// monitor; two heads side by side, of different heights, the second one at
// the left of the primary (negative coordinates) or above it.
TEST(SavedPlaces, KeptWhereTheTitleBarIsOnOneMonitorsWorkArea) {
    const PlaceRect primary{0, 0, 1920, 1040};
    const PlaceRect right{1920, 0, 3200, 1024};
    const PlaceRect shortRight{1920, 0, 2944, 768};
    const PlaceRect left{-1280, 0, 0, 1024};
    const PlaceRect above{0, -768, 1024, 0};
    struct Case {
        const char* what;
        std::vector<PlaceRect> workAreas;
        int x, y;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"on the second head", {primary, right}, 2500, 600, true},
        {"on the head at the left", {primary, left}, -900, 100, true},
        {"on the head above", {primary, above}, 100, -700, true},
        {"across both heads", {primary, right}, 1700, 300, true},
        {"40 pixels on the second head, the rest off it", {primary, right}, 3160, 300, true},
        {"39 pixels on the second head", {primary, right}, 3161, 300, false},
        {"below the shorter second head", {primary, shortRight}, 2200, 900, false},
        {"the second head gone", {primary}, 2500, 600, false},
        {"above the work area's top", {primary, right}, 100, -5, false},
        {"into the task bar", {primary}, 100, 1030, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TitleBarReachable({c.x, c.y, c.x + 450, c.y + 22}, c.workAreas), c.kept) << c.what;
    }
}

// Two screens the system reports as one: the first-time places keep the
// windows together on the first of them.
TEST(FirstPlaces, OnTwoScreensReportedAsOneStayOnTheFirst) {
    const Screen screens[] = {
        {2048, 768, 96, 0, Layout::Apart}, {2560, 1024, 120, 30, Layout::Apart}, {3840, 1080, 144, 30, Layout::Apart}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(Name(screen));
        const PlaceRect work{0, 0, screen.width, screen.height - screen.taskBar};
        const FirstPlaces places = PlanFirstPlaces(work, ShapesAt(screen.dpi), screen.dpi, false);
        EXPECT_EQ(places.layout, Layout::Apart);
        for (int i = 0; i < kLiveWindowCount; ++i) EXPECT_LE(places.frames[i].right, screen.width / 2) << kNames[i];
    }
}

}  // namespace
