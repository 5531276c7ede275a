#include "windows/window_placement_win32.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "plugin/win32/module_handle.h"
#include "resources/resource_ids.h"
#include "windows/district_window.h"
#include "windows/dxcc_window.h"
#include "windows/live_windows_module.h"
#include "windows/setup_window.h"
#include "windows/unique_handle.h"

namespace {

PlaceRect ToPlace(const RECT& r) { return PlaceRect{r.left, r.top, r.right, r.bottom}; }
RECT ToRect(const PlaceRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

// The width a DXCC window needs for what its longest count title tells (a
// three-digit count on 160 m; the fixed " of 338" after it may be cut) in
// the caption font, beside its icon and caption buttons.
int WidthForLongestTitle() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return 0;
    UniqueAny<HFONT, &DeleteObject> font(CreateFontIndirectW(&metrics.lfCaptionFont));
    const std::wstring title = L"OK/OM-SSB-2026 DXCC worked on 160m 338";
    SIZE extent{};
    ScopedReleaseDC screen(nullptr);
    ScopedSelectObject selected(screen.Get(), font.Get());
    GetTextExtentPoint32W(screen.Get(), title.c_str(), static_cast<int>(title.size()), &extent);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    // The icon and the close box, each about a caption high, and a gap on
    // either side of the text.
    return extent.cx + 2 * caption + 2 * GetSystemMetrics(SM_CXSIZEFRAME) + caption / 2;
}

// The window's frame, title bar and boxes (each control shown with it, the
// whole client area when it has none) as the system lays them out at this
// DPI. Works on a hidden window too.
WindowShape ShapeOf(HWND window) {
    RECT frame{};
    POINT client{0, 0};
    GetWindowRect(window, &frame);
    ClientToScreen(window, &client);
    WindowShape shape;
    shape.width = frame.right - frame.left;
    shape.height = frame.bottom - frame.top;
    shape.titleBottom = client.y - frame.top;
    const auto addBox = [&](const RECT& box) {
        shape.boxes.push_back(
            PlaceRect{box.left - frame.left, box.top - frame.top, box.right - frame.left, box.bottom - frame.top});
    };
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT c{};
        if ((GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) && GetWindowRect(child, &c)) addBox(c);
    }
    if (shape.boxes.empty()) {
        RECT client{};
        GetClientRect(window, &client);
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
        addBox(client);
    }
    // A sizing frame: the window may open narrower, to two thirds, as long
    // as its title still shows whole.
    shape.minWidth = (GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME)
                         ? std::min(shape.width, std::max(shape.width * 2 / 3, WidthForLongestTitle()))
                         : shape.width;
    return shape;
}

INT_PTR CALLBACK MeasuringDialog(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;  // WM_INITDIALOG included: no control takes the focus
}

// A window that is not open is measured from its template, made hidden and
// destroyed again.
WindowShape ShapeOfTemplate(int templateId) {
    UniqueHwnd dialog(CreateDialogParamW(ModuleHandle(), MAKEINTRESOURCEW(templateId), nullptr, &MeasuringDialog, 0));
    return dialog ? ShapeOf(dialog.Get()) : WindowShape{};
}

// The system DPI of the process does not change while it runs: the four
// templates are measured once.
const std::array<WindowShape, kLiveWindowCount>& TemplateShapes() {
    UiThreadState& ui = LiveModule().ui;
    if (!ui.windowShapesMeasured) {
        const int templates[kLiveWindowCount] = {IDD_SETUP, IDD_DXCC, IDD_OK_OL, IDD_OM};
        for (int i = 0; i < kLiveWindowCount; ++i) ui.windowShapes[i] = ShapeOfTemplate(templates[i]);
        ui.windowShapesMeasured = true;
    }
    return ui.windowShapes;
}

// The other live windows that exist (opened, shown or about to be shown by
// the refresh that opened them), and whether each is in front of the window
// being placed: `keptInFront`; a topmost one when that is not topmost; any
// other is behind, as the new window goes in front of its band.
std::vector<ShownWindow> OtherLiveWindows(HWND placing, bool placingTopmost, HWND keptInFront) {
    UiThreadState& ui = LiveModule().ui;
    const HWND all[] = {ui.setupWindow ? ui.setupWindow->Hwnd() : nullptr,
                        ui.dxccWindow ? ui.dxccWindow->Hwnd() : nullptr,
                        ui.okOlWindow ? ui.okOlWindow->Hwnd() : nullptr, ui.omWindow ? ui.omWindow->Hwnd() : nullptr};
    std::vector<ShownWindow> others;
    for (HWND window : all) {
        RECT frame{};
        if (!window || window == placing || !GetWindowRect(window, &frame)) continue;
        const bool topmost = (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        others.push_back(
            ShownWindow{ToPlace(frame), ShapeOf(window), window == keptInFront || (topmost && !placingTopmost)});
    }
    return others;
}

PlaceRect WorkAreaOf(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info)) SystemParametersInfoW(SPI_GETWORKAREA, 0, &info.rcWork, 0);
    return ToPlace(info.rcWork);
}

int SystemDpi() {
    ScopedReleaseDC screen(nullptr);
    const int dpi = GetDeviceCaps(screen.Get(), LOGPIXELSX);
    return dpi > 0 ? dpi : 96;
}

BOOL CALLBACK CollectWorkArea(HMONITOR monitor, HDC, RECT*, LPARAM context) {
    reinterpret_cast<std::vector<PlaceRect>*>(context)->push_back(WorkAreaOf(monitor));
    return TRUE;
}

std::vector<PlaceRect> WorkAreas() {
    std::vector<PlaceRect> workAreas;
    EnumDisplayMonitors(nullptr, nullptr, &CollectWorkArea, reinterpret_cast<LPARAM>(&workAreas));
    return workAreas;
}

// The first-time places on the monitor a window opens on (the primary one,
// as a new window opens at the screen's corner).
FirstPlaces PlanOn(const PlaceRect& work, const std::array<WindowShape, kLiveWindowCount>& shapes) {
    return PlanFirstPlaces(work, shapes, SystemDpi(), LiveModule().ui.windowsOnTop != 0);
}

PlaceRect PrimaryWorkArea() { return WorkAreaOf(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY)); }

}  // namespace

RECT PlaceLiveWindow(HWND window, LiveWindow kind, int savedX, int savedY, bool topmost) {
    std::array<WindowShape, kLiveWindowCount> shapes = TemplateShapes();
    const WindowShape shape = ShapeOf(window);
    shapes[static_cast<int>(kind)] = shape;
    const PlaceRect work = WorkAreaOf(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY));
    const FirstPlaces plan = PlanOn(work, shapes);
    const PlaceRect planned = plan.frames[static_cast<int>(kind)];
    if (savedX != 0 || savedY != 0) {
        // The operator's own place stays exactly where it is while its
        // title bar can be reached.
        const int x = savedX != 0 ? savedX : planned.left;
        const int y = savedY != 0 ? savedY : planned.top;
        const PlaceRect titleBar{x, y, x + shape.width, y + shape.titleBottom};
        if (TitleBarReachable(titleBar, WorkAreas())) return RECT{x, y, x + shape.width, y + shape.height};
    }
    // No place saved, or one on a monitor that is gone or written by hand:
    // the first-time place, the one that leaves the others' places free,
    // kept clear of the windows open now.
    // An OM window opening after the OK/OL window where they are tucked goes
    // behind it (data_windows.cpp).
    UiThreadState& ui = LiveModule().ui;
    const HWND okOl = ui.okOlWindow ? ui.okOlWindow->Hwnd() : nullptr;
    const HWND keptInFront = kind == LiveWindow::Om && plan.okOlInFront ? okOl : nullptr;
    return ToRect(
        PlaceAmong(work, planned, shape, OtherLiveWindows(window, topmost, keptInFront), SystemDpi(), plan.layout));
}

bool OmWindowOpensFirst() { return PlanOn(PrimaryWorkArea(), TemplateShapes()).okOlInFront; }
