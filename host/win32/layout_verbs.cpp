#include "host/win32/layout_verbs.h"

#include <string>
#include <vector>

#include "host/script_fields.h"
#include "host/win32/plugin_windows.h"
#include "host/win32/window_verb_support.h"
#include "windows/unique_handle.h"

namespace {

// The check square and the gap before the caption, as the system draws a
// check box at 96 DPI.
constexpr int kCheckMarkRoom96 = 13 + 4;

struct Control {
    HWND hwnd;
    RECT rect;  // in the dialog's client coordinates
    std::string text;
};

std::string ClassOf(HWND window) {
    char name[32] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

bool IsCheckBox(HWND window) {
    const LONG type = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
    return ClassOf(window) == "Button" && (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX);
}

bool IsLabel(HWND window) {
    const LONG type = GetWindowLongW(window, GWL_STYLE) & SS_TYPEMASK;
    return ClassOf(window) == "Static" &&
           (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_LEFTNOWORDWRAP);
}

std::vector<Control> VisibleChildren(HWND window) {
    std::vector<Control> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        Control c{child, {}, PrintedWindowText(child)};
        GetWindowRect(child, &c.rect);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&c.rect), 2);
        children.push_back(c);
    }
    return children;
}

// The caption's drawn width in the font the control draws with.
int TextWidth(HWND control) {
    const std::wstring text = WindowTextW(control);
    ScopedReleaseDC dc(control);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    ScopedSelectObject selected(dc.Get(), font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    SIZE extent{};
    GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}

int CheckMarkRoom(HWND control) {
    ScopedReleaseDC dc(control);
    return MulDiv(kCheckMarkRoom96, GetDeviceCaps(dc.Get(), LOGPIXELSX), 96);
}

bool Overlap(const RECT& a, const RECT& b) {
    RECT both;
    return IntersectRect(&both, &a, &b) != 0;
}

// A fault line for every caption (of the controls `counted` picks) that does
// not show whole: cut short, or covered by another control.
template <typename Counted>
std::vector<std::vector<std::string>> CaptionFaults(HWND window, Counted counted, bool checkMark, int& count) {
    std::vector<std::vector<std::string>> faults;
    const std::vector<Control> children = VisibleChildren(window);
    count = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const Control& c = children[i];
        if (!counted(c.hwnd) || c.text.empty()) continue;
        ++count;
        const int room = (c.rect.right - c.rect.left) - (checkMark ? CheckMarkRoom(c.hwnd) : 0);
        const int width = TextWidth(c.hwnd);
        if (width > room) {
            faults.push_back({"cut", EscapeField(c.text), std::to_string(width) + ">" + std::to_string(room)});
        }
        for (size_t j = 0; j < children.size(); ++j) {
            const Control& other = children[j];
            // A pair of captions is reported once.
            if (j == i || (counted(other.hwnd) && !other.text.empty() && j < i)) continue;
            if (Overlap(c.rect, other.rect)) {
                faults.push_back(
                    {"overlap", EscapeField(c.text),
                     EscapeField(other.text.empty() ? "#" + std::to_string(GetDlgCtrlID(other.hwnd)) : other.text)});
            }
        }
    }
    return faults;
}

void Captions(VerbCall& call) {
    call.ExpectArgs(1);
    HWND window = RequirePluginWindow(call.Word(0));
    int count = 0;
    const auto faults = CaptionFaults(window, IsCheckBox, true, count);
    call.Print({"captions", call.Word(0), std::to_string(count), std::to_string(faults.size())});
    for (const auto& fault : faults) call.Print(fault);
}

BOOL CALLBACK CollectWorkArea(HMONITOR monitor, HDC, RECT*, LPARAM context) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) reinterpret_cast<std::vector<RECT>*>(context)->push_back(info.rcWork);
    return TRUE;
}

// The title bar: the caption's height above the client area, the window's
// whole width.
RECT TitleBarOf(HWND window) {
    RECT outer{};
    POINT client{0, 0};
    GetWindowRect(window, &outer);
    ClientToScreen(window, &client);
    return RECT{outer.left, client.y - GetSystemMetrics(SM_CYCAPTION), outer.right, client.y};
}

// Is `front` in front of `window` on the screen (higher in the z-order)?
bool InFront(HWND front, HWND window) {
    for (HWND h = GetWindow(window, GW_HWNDPREV); h; h = GetWindow(h, GW_HWNDPREV)) {
        if (h == front) return true;
    }
    return false;
}

// The live windows once their order and places on the screen have settled.
// The system brings a window it has just shown to the front once it is on
// the screen, after the call that showed it: a check made at once could see
// the order of a moment, which on a loaded machine is not the one the
// operator then sees. Settled: unchanged over kSteadyMs, waited for up to
// kSettleLimitMs.
PluginWindows SettledPluginWindows() {
    constexpr DWORD kSteadyMs = 400, kSettleLimitMs = 4000, kPollMs = 20;
    const auto lookOf = [](const PluginWindows& found) {
        std::vector<LONG> look;
        for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) {
            for (int i = 0; i < kPluginWindowKinds; ++i) {
                RECT r{};
                if (found.byKind[i] != h || !GetWindowRect(h, &r)) continue;
                look.insert(look.end(), {i, r.left, r.top, r.right, r.bottom});
            }
        }
        return look;
    };
    PluginWindows found = FindPluginWindows();
    std::vector<LONG> look = lookOf(found);
    const DWORD start = GetTickCount();
    DWORD steadySince = start;
    while (GetTickCount() - steadySince < kSteadyMs && GetTickCount() - start < kSettleLimitMs) {
        Sleep(kPollMs);
        PluginWindows now = FindPluginWindows();
        std::vector<LONG> nowLook = lookOf(now);
        if (nowLook != look) {
            found = now;
            look = std::move(nowLook);
            steadySince = GetTickCount();
        }
    }
    return found;
}

// titles: every open live window's title bar lies whole inside a monitor's
// work area, and no other live window in front of it covers any of it.
void Titles(VerbCall& call) {
    call.ExpectArgs(0);
    const PluginWindows found = SettledPluginWindows();
    std::vector<RECT> workAreas;
    EnumDisplayMonitors(nullptr, nullptr, &CollectWorkArea, reinterpret_cast<LPARAM>(&workAreas));
    std::vector<std::vector<std::string>> faults;
    int count = 0;
    for (int i = 0; i < kPluginWindowKinds; ++i) {
        if (!found.byKind[i]) continue;
        ++count;
        const RECT bar = TitleBarOf(found.byKind[i]);
        bool inside = false;
        for (const RECT& work : workAreas) {
            inside = inside || (bar.left >= work.left && bar.top >= work.top && bar.right <= work.right &&
                                bar.bottom <= work.bottom);
        }
        if (!inside) faults.push_back({"off-screen", kPluginWindowNames[i]});
        for (int j = 0; j < kPluginWindowKinds; ++j) {
            RECT other{};
            if (j == i || !found.byKind[j] || !GetWindowRect(found.byKind[j], &other)) continue;
            if (InFront(found.byKind[j], found.byKind[i]) && Overlap(bar, other)) {
                faults.push_back({"covered", kPluginWindowNames[i], kPluginWindowNames[j]});
            }
        }
    }
    call.Print({"titles", std::to_string(count), std::to_string(faults.size())});
    for (const auto& fault : faults) call.Print(fault);
}

// boxes-clear: no live window in front of another covers any of its boxes
// (its visible controls: check boxes, labels, the DXCC table).
void BoxesClear(VerbCall& call) {
    call.ExpectArgs(0);
    const PluginWindows found = SettledPluginWindows();
    std::vector<std::vector<std::string>> faults;
    int count = 0;
    for (int i = 0; i < kPluginWindowKinds; ++i) {
        if (!found.byKind[i]) continue;
        ++count;
        const std::vector<Control> boxes = VisibleChildren(found.byKind[i]);
        for (int j = 0; j < kPluginWindowKinds; ++j) {
            RECT other{};
            if (j == i || !found.byKind[j] || !InFront(found.byKind[j], found.byKind[i]) ||
                !GetWindowRect(found.byKind[j], &other)) {
                continue;
            }
            MapWindowPoints(nullptr, found.byKind[i], reinterpret_cast<POINT*>(&other), 2);
            for (const Control& box : boxes) {
                if (!Overlap(box.rect, other)) continue;
                faults.push_back({"box-covered", kPluginWindowNames[i], kPluginWindowNames[j]});
                break;
            }
        }
    }
    call.Print({"boxes-clear", std::to_string(count), std::to_string(faults.size())});
    for (const auto& fault : faults) call.Print(fault);
}

bool g_dialogLooksWanted = false;

void DialogLooks(VerbCall& call) {
    call.ExpectArgs(0);
    g_dialogLooksWanted = true;
    call.Print({"dialog-looks"});
}

}  // namespace

void PrintHeaderDialogLooks(HWND dialog, OutputSink& out) {
    if (!g_dialogLooksWanted) return;
    g_dialogLooksWanted = false;
    int count = 0;
    const auto faults = CaptionFaults(dialog, IsLabel, false, count);
    WriteRecord(out, {"looks", "labels", std::to_string(count), std::to_string(faults.size())});
    for (const auto& fault : faults) WriteRecord(out, fault);

    HWND soapbox = GetDlgItem(dialog, 1001);
    DWORD start = 0, end = 0;
    SendMessageW(soapbox, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const int length = GetWindowTextLengthW(soapbox);
    // Where the keyboard focus is depends on which process of the shared
    // desktop is in front; the selection is the soapbox's own.
    WriteRecord(out, {"looks", "soapbox-selection", std::to_string(start) + "-" + std::to_string(end), "of",
                      std::to_string(length)});

    const LONG style = GetWindowLongW(dialog, GWL_STYLE);
    WriteRecord(out, {"looks", "minimize-box", (style & WS_MINIMIZEBOX) ? "yes" : "no", "maximize-box",
                      (style & WS_MAXIMIZEBOX) ? "yes" : "no"});

    // The template's size, 255 x 351 dialog units, in this dialog's own
    // units (its font at this DPI).
    RECT templateSize{0, 0, 255, 351};
    MapDialogRect(dialog, &templateSize);
    RECT client{};
    GetClientRect(dialog, &client);
    const bool templateSized = client.right == templateSize.right && client.bottom == templateSize.bottom;
    // OK and Cancel whole on the work area of the dialog's monitor.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    bool buttonsOnScreen = true;
    for (int id : {IDOK, IDCANCEL}) {
        RECT button{};
        GetWindowRect(GetDlgItem(dialog, id), &button);
        const RECT& work = monitor.rcWork;
        buttonsOnScreen = buttonsOnScreen && button.left >= work.left && button.top >= work.top &&
                          button.right <= work.right && button.bottom <= work.bottom;
    }
    WriteRecord(out, {"looks", "template-size", templateSized ? "yes" : "no", "buttons-on-screen",
                      buttonsOnScreen ? "yes" : "no"});
}

void RegisterLayoutVerbs(ScriptInterpreter& in) {
    in.RegisterVerb("captions", Captions,
                    "captions WINDOW         every check box caption measured in its own font beside the check\n"
                    "                          mark -> captions WINDOW BOXES FAULTS, then cut TEXT WIDTH>ROOM\n"
                    "                          or overlap TEXT OTHER for each fault");
    in.RegisterVerb("titles", Titles,
                    "titles                  every open live window's title bar whole on a screen and covered by\n"
                    "                          no other live window in front of it -> titles WINDOWS FAULTS, then\n"
                    "                          off-screen WINDOW or covered WINDOW OTHER for each fault (both\n"
                    "                          verbs look once the windows' order and places have settled)");
    in.RegisterVerb("boxes-clear", BoxesClear,
                    "boxes-clear             no live window covers a box (control) of one behind it -> boxes-clear\n"
                    "                          WINDOWS FAULTS, then box-covered WINDOW OTHER for each fault");
    in.RegisterVerb("dialog-looks", DialogLooks,
                    "dialog-looks            the next header dialog prints its looks as it opens: looks labels\n"
                    "                          N FAULTS (faults as for captions), looks soapbox-selection S-E of\n"
                    "                          LENGTH, looks minimize-box yes|no maximize-box yes|no, looks\n"
                    "                          template-size yes|no buttons-on-screen yes|no");
}
