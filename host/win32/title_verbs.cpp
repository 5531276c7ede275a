#include "host/win32/title_verbs.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/win32/dib_canvas.h"
#include "host/win32/window_verb_support.h"
#include "windows/unique_handle.h"

namespace {

// A canvas for the title bar's pixels; a ScriptError when none can be made.
class Bitmap : public DibCanvas {
public:
    Bitmap(int width, int height) : DibCanvas(width, height) {
        if (!Valid()) throw ScriptError("cannot make a bitmap for the title bar");
    }
};

int Distance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return d;
}

// The ink of the title bar: pixels nearer the text's colour than the bar's
// own colour in their column (the bar may shade from left to right). The
// text's colour is the one that stands out most between the icon at the left
// and the buttons at the right, each about as wide as the bar is high: an
// active and an inactive bar draw their text in other colours.
struct TitleBarInk {
    std::vector<std::vector<bool>> ink;
    uint32_t text = 0;
    uint32_t bar = 0;  // the bar's colour in the middle of the text area
};

bool Nearer(uint32_t p, uint32_t text, uint32_t background) {
    return p != background && Distance(p, text) < Distance(p, background);
}

TitleBarInk InkOfTitleBar(const Bitmap& bar) {
    std::vector<uint32_t> background(bar.Width(), 0);
    uint32_t text = 0;
    int strongest = -1;
    for (int x = 0; x < bar.Width(); ++x) {
        // The bar's colour in the column: its commonest pixel.
        std::vector<std::pair<uint32_t, int>> counts;
        for (int y = 0; y < bar.Height(); ++y) {
            const uint32_t p = bar.At(x, y);
            bool found = false;
            for (auto& [colour, n] : counts) {
                if (colour == p) {
                    ++n;
                    found = true;
                }
            }
            if (!found) counts.emplace_back(p, 1);
        }
        int most = 0;
        for (const auto& [colour, n] : counts) {
            if (n > most) {
                most = n;
                background[x] = colour;
            }
        }
    }
    // A row that differs from the bar nearly all along is a line of the
    // frame, not text.
    const int left = bar.Height() + 1;
    const int right = bar.Width() - 2 * bar.Height();
    std::vector<bool> frameRow(bar.Height(), false);
    for (int y = 0; y < bar.Height() && right > left; ++y) {
        int differing = 0;
        for (int x = left; x < right; ++x) differing += bar.At(x, y) != background[x];
        frameRow[y] = differing * 20 > (right - left) * 19;
    }
    for (int y = 0; y < bar.Height(); ++y) {
        for (int x = left; x < right && !frameRow[y]; ++x) {
            const int d = Distance(bar.At(x, y), background[x]);
            if (d > strongest) {
                strongest = d;
                text = bar.At(x, y);
            }
        }
    }
    TitleBarInk result;
    result.ink.assign(bar.Height(), std::vector<bool>(bar.Width(), false));
    for (int y = 0; y < bar.Height(); ++y) {
        for (int x = 0; x < bar.Width(); ++x) {
            result.ink[y][x] = !frameRow[y] && Nearer(bar.At(x, y), text, background[x]);
        }
    }
    result.text = text;
    result.bar = background[bar.Width() / 2];
    return result;
}

// The share of ink two drawings of the same text have in common, at least:
// smoothed edges and the bar's shading cost a few per cent; another text,
// question marks for Cyrillic, shares little.
constexpr double kSameText = 0.8;

COLORREF ToColorRef(uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

UniqueAny<HFONT, &DeleteObject> CaptionFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        throw ScriptError("cannot read the caption font");
    }
    return UniqueAny<HFONT, &DeleteObject>(CreateFontIndirectW(&metrics.lfCaptionFont));
}

SIZE ExtentIn(HFONT font, const std::wstring& text) {
    SIZE extent{};
    ScopedReleaseDC screen(nullptr);
    ScopedSelectObject selected(screen.Get(), font);
    GetTextExtentPoint32W(screen.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
    return extent;
}

// How well the text, drawn in the caption font and the bar's colours (so
// that smoothed edges come out alike), matches the bar's ink at its best
// place: shared ink over all ink of both, 0 to 1.
double BestMatch(const TitleBarInk& drawn, const std::wstring& title) {
    const std::vector<std::vector<bool>>& barInk = drawn.ink;
    const UniqueAny<HFONT, &DeleteObject> font = CaptionFont();
    const int barHeight = static_cast<int>(barInk.size());
    const int barWidth = barHeight ? static_cast<int>(barInk[0].size()) : 0;
    const SIZE extent = ExtentIn(font.Get(), title);
    if (extent.cx <= 0 || extent.cy <= 0 || extent.cx > barWidth || extent.cy > barHeight + 4) return 0.0;
    Bitmap text(extent.cx, extent.cy);
    {
        ScopedSelectObject selected(text.Dc(), font.Get());
        SetBkColor(text.Dc(), ToColorRef(drawn.bar));
        SetTextColor(text.Dc(), ToColorRef(drawn.text));
        RECT all{0, 0, extent.cx, extent.cy};
        ExtTextOutW(text.Dc(), 0, 0, ETO_OPAQUE, &all, title.c_str(), static_cast<UINT>(title.size()), nullptr);
    }
    std::vector<std::pair<int, int>> textInk;
    for (int y = 0; y < extent.cy; ++y) {
        for (int x = 0; x < extent.cx; ++x) {
            if (Nearer(text.At(x, y), drawn.text, drawn.bar)) textInk.emplace_back(x, y);
        }
    }
    if (textInk.empty()) return 0.0;
    double best = 0.0;
    for (int dy = -4; dy + extent.cy <= barHeight + 4; ++dy) {
        for (int dx = 0; dx + extent.cx <= barWidth; ++dx) {
            int shared = 0;
            for (const auto& [x, y] : textInk) {
                const int by = y + dy;
                if (by >= 0 && by < barHeight && barInk[by][x + dx]) ++shared;
            }
            if (shared * 2 < static_cast<int>(textInk.size())) continue;  // not here
            int barOnly = 0;
            for (int y = std::max(0, dy); y < std::min(barHeight, dy + static_cast<int>(extent.cy)); ++y) {
                for (int x = dx; x < dx + extent.cx; ++x) {
                    if (barInk[y][x]) ++barOnly;
                }
            }
            barOnly -= shared;
            const double match = static_cast<double>(shared) / static_cast<double>(textInk.size() + barOnly);
            if (match > best) best = match;
        }
    }
    return best;
}

std::wstring WideFrom1251(const std::string& text) {
    if (text.empty()) return std::wstring();
    const int n = MultiByteToWideChar(1251, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(1251, 0, text.data(), static_cast<int>(text.size()), &out[0], n);
    return out;
}

// title-drawn WINDOW TITLE: does the title bar show TITLE (code page 1251,
// as the windows verb prints titles)? The window is raised (not activated)
// and its frame drawn afresh first; a case puts it where no other test's
// window lies.
void TitleDrawn(VerbCall& call) {
    call.ExpectArgs(2);
    HWND window = RequirePluginWindow(call.Word(0));
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    ServeMessagesFor(200);
    TITLEBARINFO info{};
    info.cbSize = sizeof info;
    RECT bar{};
    if (GetTitleBarInfo(window, &info) && info.rcTitleBar.bottom > info.rcTitleBar.top) {
        bar = info.rcTitleBar;
    } else {
        GetWindowRect(window, &bar);
        bar.bottom = bar.top + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFIXEDFRAME);
    }
    Bitmap shot(bar.right - bar.left, bar.bottom - bar.top);
    {
        ScopedReleaseDC screen(nullptr);
        BitBlt(shot.Dc(), 0, 0, shot.Width(), shot.Height(), screen.Get(), bar.left, bar.top, SRCCOPY);
    }
    const double match = BestMatch(InkOfTitleBar(shot), WideFrom1251(call.Word(1)));
    call.Print({"title-drawn", call.Word(0), match >= kSameText ? "yes" : "no"});
}

// title-fits WINDOW TITLE: would TITLE (code page 1251) show whole in the
// window's title bar? Its width in the caption font against the room the
// system leaves it, as it lays out a caption: inside the frame's borders,
// after the icon, before the close box and the other caption buttons (so
// that a case needs no log that makes the longest title).
void TitleFits(VerbCall& call) {
    call.ExpectArgs(2);
    HWND window = RequirePluginWindow(call.Word(0));
    const SIZE extent = ExtentIn(CaptionFont().Get(), WideFrom1251(call.Word(1)));
    RECT frame{}, client{};
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    int room = client.right - client.left;  // the frame less its borders
    if (style & WS_SYSMENU) {
        room -= GetSystemMetrics(SM_CXSIZE) + 1;     // the icon
        room -= GetSystemMetrics(SM_CYCAPTION) - 1;  // the close box
        if (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) room -= 2 * (GetSystemMetrics(SM_CXSIZE) + 1);
    }
    room -= 2;  // the text's gap before the buttons
    if (extent.cx <= room) {
        call.Print({"title-fits", call.Word(0), "yes"});
    } else {
        call.Print({"title-fits", call.Word(0), "no", std::to_string(extent.cx) + ">" + std::to_string(room)});
    }
}

}  // namespace

void RegisterTitleVerbs(ScriptInterpreter& in) {
    in.RegisterVerb("title-fits", TitleFits,
                    "title-fits WINDOW TITLE would TITLE (code page 1251) show whole in the window's title bar,\n"
                    "                          in the caption font between its icon and its buttons?\n"
                    "                          -> title-fits WINDOW yes, or no WIDTH>ROOM");
    in.RegisterVerb("title-drawn", TitleDrawn,
                    "title-drawn WINDOW TITLE\n"
                    "                          does the title bar show TITLE (code page 1251), drawn in the\n"
                    "                          caption font? (the window is raised, not activated)\n"
                    "                          -> title-drawn WINDOW yes|no");
}
