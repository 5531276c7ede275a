// The live-window verbs of stats-host.exe: the host's automation object
// (frequency, call field, commands received), waiting for the plug-in's UI
// thread, and looking at and working its windows from outside, as a user
// and a screen reader would.
#include "host/win32/window_verbs.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "host/script_fields.h"
#include "host/win32/automation_server.h"
#include "host/win32/plugin_windows.h"
#include "windows/unique_handle.h"

namespace {

// ---------------------------------------------------------------- texts

std::wstring WideFromAnsi(const std::string& text) {
    if (text.empty()) return std::wstring();
    const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &out[0], n);
    return out;
}

// Window texts print in code page 1251, the page of the plug-in's Russian
// texts, so a script's expectations read as the bytes the plug-in keeps.
std::string PrintedFromWide(const std::wstring& text) {
    if (text.empty()) return std::string();
    const int n = WideCharToMultiByte(1251, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(1251, 0, text.data(), static_cast<int>(text.size()), &out[0], n, nullptr, nullptr);
    return out;
}

// ---------------------------------------------------------------- the plug-in's windows

int KindIndex(const std::string& name) {
    for (int i = 0; i < kPluginWindowKinds; ++i) {
        if (name == kPluginWindowNames[i]) return i;
    }
    throw ScriptError("unknown window '" + name + "' (setup, dxcc, okol or om)");
}

void PumpFor(DWORD milliseconds);

// A window that is about to open (the UI thread has just been started, say)
// is waited for a little.
HWND RequireWindow(const std::string& name) {
    const int kind = KindIndex(name);
    const DWORD start = GetTickCount();
    for (;;) {
        if (HWND window = FindPluginWindows().byKind[kind]) return window;
        if (GetTickCount() - start >= 5000) throw ScriptError("no " + name + " window is open");
        PumpFor(10);
    }
}

// ---------------------------------------------------------------- waiting for the UI thread

// Serves this thread's messages while it waits (the dialog watcher and any
// object of this thread stay responsive).
void PumpFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= milliseconds) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
    }
}

// Waits until the UI thread has handled every refresh posted so far, and the
// ones those posted in turn; when its setup window ends meanwhile, until the
// thread itself has ended.
void WaitForUiThread(HWND setup, DWORD setupWaitMs) {
    if (!setup) setup = WaitForSetupWindow(setupWaitMs, &PumpFor);
    if (!setup) return;
    const DWORD threadId = GetWindowThreadProcessId(setup, nullptr);
    UniqueHandle thread(OpenThread(SYNCHRONIZE, FALSE, threadId));
    UiQueueHook hook(threadId);
    if (!hook) throw ScriptError("cannot watch the plug-in's UI thread");
    // A marker posted behind everything in the UI thread's queue: when the
    // thread takes it, it has taken every refresh before it.
    for (int round = 0; round < 50; ++round) {
        const unsigned markers = hook.MarkersTaken();
        const unsigned refreshes = hook.RefreshesTaken();
        if (!IsWindow(setup) || !UiQueueHook::PostMarker(setup)) break;
        const DWORD start = GetTickCount();
        while (hook.MarkersTaken() == markers && IsWindow(setup) && GetTickCount() - start < 10000) PumpFor(2);
        if (hook.MarkersTaken() == markers) break;
        if (hook.RefreshesTaken() == refreshes) return;
    }
    if (!IsWindow(setup) && thread) {
        const DWORD start = GetTickCount();
        while (WaitForSingleObject(thread.Get(), 0) == WAIT_TIMEOUT && GetTickCount() - start < 10000) PumpFor(5);
    }
}

// ---------------------------------------------------------------- pixels

struct Capture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, top row first
    uint32_t At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? pixels[static_cast<size_t>(y) * width + x] : 0xFFFFFFFFu;
    }
};

// A DIB section of the given size on a memory DC, read back as RGB.
class Canvas {
public:
    Canvas(int width, int height) : m_width(width), m_height(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        {
            ScopedReleaseDC screen(nullptr);
            m_dc.Reset(CreateCompatibleDC(screen.Get()));
        }
        m_bitmap.Reset(CreateDIBSection(m_dc.Get(), &info, DIB_RGB_COLORS, &m_bits, nullptr, 0));
        if (m_dc && m_bitmap) m_selection.emplace(m_dc.Get(), m_bitmap.Get());
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool Valid() const { return m_dc && m_bitmap && m_bits; }
    HDC Dc() const { return m_dc.Get(); }
    Capture Read() const {
        Capture capture;
        if (!Valid()) return capture;
        GdiFlush();
        capture.width = m_width;
        capture.height = m_height;
        const auto* bits = static_cast<const uint32_t*>(m_bits);
        capture.pixels.assign(bits, bits + static_cast<size_t>(m_width) * m_height);
        for (uint32_t& p : capture.pixels) p &= 0x00FFFFFFu;
        return capture;
    }

private:
    int m_width;
    int m_height;
    // Declared in the order they are made: the bitmap is selected out
    // before it is deleted, and deleted before its DC.
    UniqueHdc m_dc;
    UniqueHbitmap m_bitmap;
    std::optional<ScopedSelectObject> m_selection;
    void* m_bits = nullptr;
};

// The client area of the control under a client point of the window (or of
// the window itself), and the point in that area. PrintWindow on the
// control gives its exact colours in Wine; on a whole dialog it leaves the
// controls out.
struct Target {
    HWND window;
    POINT point;
};

Target TargetAt(HWND window, int x, int y) {
    POINT point{x, y};
    HWND child = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (!child || child == window) return Target{window, point};
    MapWindowPoints(window, child, &point, 1);
    return Target{child, point};
}

Capture CaptureClient(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    Canvas canvas(client.right > 0 ? client.right : 1, client.bottom > 0 ? client.bottom : 1);
    if (!canvas.Valid()) throw ScriptError("cannot make a bitmap to capture into");
    if (!PrintWindow(window, canvas.Dc(), PW_CLIENTONLY)) {
        ScopedReleaseDC dc(window);
        BitBlt(canvas.Dc(), 0, 0, client.right, client.bottom, dc.Get(), 0, 0, SRCCOPY);
    }
    return canvas.Read();
}

std::string RgbText(uint32_t rgb) {
    return std::to_string((rgb >> 16) & 0xFF) + "," + std::to_string((rgb >> 8) & 0xFF) + "," +
           std::to_string(rgb & 0xFF);
}

// Is the text drawn at this point, in the system font, exactly as a memory
// DC draws it on the background found there?
bool TextDrawnAt(const Capture& capture, POINT at, const std::string& text) {
    Canvas reference(capture.width, capture.height);
    if (!reference.Valid()) throw ScriptError("cannot make a bitmap to compare with");
    const uint32_t background = capture.At(at.x, at.y);
    if (background == 0xFFFFFFFFu) return false;
    UniqueHbrush brush(CreateSolidBrush(RGB((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF)));
    RECT all{0, 0, capture.width, capture.height};
    FillRect(reference.Dc(), &all, brush.Get());
    SetBkMode(reference.Dc(), TRANSPARENT);
    TextOutA(reference.Dc(), at.x, at.y, text.data(), static_cast<int>(text.size()));
    SIZE extent{};
    GetTextExtentPoint32A(reference.Dc(), text.data(), static_cast<int>(text.size()), &extent);
    const Capture drawn = reference.Read();
    for (int y = at.y; y < at.y + extent.cy && y < capture.height; ++y) {
        for (int x = at.x; x < at.x + extent.cx && x < capture.width; ++x) {
            if (capture.At(x, y) != drawn.At(x, y)) return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- PNG

uint32_t Crc32(const unsigned char* data, size_t length, uint32_t crc = 0) {
    static uint32_t table[256];
    static bool made = false;
    if (!made) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        made = true;
    }
    crc = ~crc;
    for (size_t i = 0; i < length; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutBig32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBig32(out, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    PutBig32(out, Crc32(reinterpret_cast<const unsigned char*>(body.data()), body.size()));
}

// An RGB PNG with stored (uncompressed) deflate blocks: no library needed.
std::string EncodePng(const Capture& image) {
    std::string raw;
    raw.reserve(static_cast<size_t>(image.height) * (1 + 3 * image.width));
    for (int y = 0; y < image.height; ++y) {
        raw += '\0';
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = image.At(x, y);
            raw += static_cast<char>((p >> 16) & 0xFF);
            raw += static_cast<char>((p >> 8) & 0xFF);
            raw += static_cast<char>(p & 0xFF);
        }
    }
    std::string zlib = "\x78\x01";
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + n >= raw.size();
        zlib += static_cast<char>(last ? 1 : 0);
        zlib += static_cast<char>(n & 0xFF);
        zlib += static_cast<char>((n >> 8) & 0xFF);
        zlib += static_cast<char>(~n & 0xFF);
        zlib += static_cast<char>((~n >> 8) & 0xFF);
        zlib.append(raw, at, n);
        if (last) break;
    }
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(zlib, (b << 16) | a);
    std::string header;
    PutBig32(header, static_cast<uint32_t>(image.width));
    PutBig32(header, static_cast<uint32_t>(image.height));
    header += "\x08\x02\x00\x00\x00";
    header.resize(13);
    std::string png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", std::string());
    return png;
}

Capture CaptureScreenRect(const RECT& rect) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    Canvas canvas(width > 0 ? width : 1, height > 0 ? height : 1);
    if (!canvas.Valid()) throw ScriptError("cannot make a bitmap for the screenshot");
    ScopedReleaseDC screen(nullptr);
    BitBlt(canvas.Dc(), 0, 0, width, height, screen.Get(), rect.left, rect.top, SRCCOPY);
    return canvas.Read();
}

// ---------------------------------------------------------------- the verbs

AutomationServer* g_server = nullptr;

AutomationServer& Server() {
    if (!g_server) throw ScriptError("the host's automation object is not served");
    return *g_server;
}

void HostFreq(VerbCall& call) {
    call.ExpectArgs(1);
    const std::string& text = call.Word(0);
    char* end = nullptr;
    const double hz = std::strtod(text.c_str(), &end);
    if (text.empty() || *end) throw ScriptError("host-freq takes a number of Hz, not '" + text + "'");
    Server().State().SetFrequencyHz(hz);
    call.Print({"host-freq", EscapeField(text)});
}

void HostCallField(VerbCall& call) {
    call.ExpectArgs(0, 1);
    const std::string text = call.ArgCount() ? call.Word(0) : std::string();
    Server().State().SetEntryText(WideFromAnsi(text));
    call.Print({"host-call", EscapeField(text)});
}

void HostCommands(VerbCall& call) {
    call.ExpectArgs(0);
    std::vector<std::string> fields{"host-commands"};
    for (const std::wstring& command : Server().State().Commands()) fields.push_back(EscapeField(PrintedFromWide(command)));
    call.Print(fields);
}

void HostQuit(VerbCall& call) {
    call.ExpectArgs(0);
    Server().Withdraw();
    call.Print({"host-quit"});
}

void HostFail(VerbCall& call) {
    call.ExpectArgs(1);
    const std::string& state = call.Word(0);
    if (state != "on" && state != "off") throw ScriptError("host-fail takes on or off, not '" + state + "'");
    Server().State().SetFailing(state == "on");
    call.Print({"host-fail", state});
}

// host-hold on|wait|off: calls to the host's object wait in it from now on,
// until off; wait returns once a call is waiting there (in flight).
void HostHold(VerbCall& call) {
    call.ExpectArgs(1);
    const std::string& state = call.Word(0);
    if (state == "wait") {
        if (!Server().State().WaitForHeldCall(5000)) throw ScriptError("host-hold: no call came within 5 s");
    } else if (state == "on" || state == "off") {
        Server().State().SetHolding(state == "on");
    } else {
        throw ScriptError("host-hold takes on, wait or off, not '" + state + "'");
    }
    call.Print({"host-hold", state});
}

// check-burst N CALL MODE PREFIX BAND BAND2: CheckCall0 N times in a row, as
// fast as the host thread can, while the UI thread refreshes.
void CheckBurst(VerbCall& call) {
    call.ExpectArgs(6);
    const int32_t count = call.Int(0);
    if (count < 0) throw ScriptError("check-burst takes a count from 0 up");
    const char* u = "";
    int result = 0;
    for (int32_t i = 0; i < count; ++i) {
        char exchange[32] = {}, never[32] = {};
        result = call.Exports().CheckCall0(call.Text(1), 0, 0, call.Text(2), u, u, u, u, u, u, u, u, u,
                                           call.Text(3), 0, 0, 0, 0.0, 0.0, u, u, u, u, u, call.Text(4),
                                           call.Text(5), exchange, never);
    }
    call.Print({"check-burst", std::to_string(count), std::to_string(result)});
}

// The scoring walk (inside GetResult0) fills the per-band lists the live
// windows show; the page itself is another verb's business.
void Rescore(VerbCall& call) {
    call.ExpectArgs(0);
    int ignored = 0;
    call.Exports().GetResult0(&ignored);
    call.Print({"rescore"});
}

void Refresh(VerbCall& call) {
    call.ExpectArgs(0);
    WaitForUiThread(nullptr, 5000);
    call.Print({"refresh"});
}

std::string CheckedCaptions(HWND window) {
    std::string captions;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LONG type = GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK;
        char className[16] = {};
        GetClassNameA(child, className, sizeof className);
        if (std::string(className) != "Button" || (type != BS_AUTOCHECKBOX && type != BS_CHECKBOX)) continue;
        if (SendMessageW(child, BM_GETCHECK, 0, 0) != BST_CHECKED) continue;
        if (!captions.empty()) captions += ' ';
        captions += PrintedFromWide(WindowTextW(child));
    }
    return captions;
}

void ListWindows(VerbCall& call) {
    call.ExpectArgs(0);
    const PluginWindows found = FindPluginWindows();
    for (int i = 0; i < kPluginWindowKinds; ++i) {
        HWND window = found.byKind[i];
        if (!window) continue;
        RECT rect{};
        GetWindowRect(window, &rect);
        call.Print({kPluginWindowNames[i], EscapeField(PrintedFromWide(WindowTextW(window))),
                    std::to_string(rect.left) + "," + std::to_string(rect.top), EscapeField(CheckedCaptions(window))});
    }
}

void Topmost(VerbCall& call) {
    call.ExpectArgs(1);
    HWND window = RequireWindow(call.Word(0));
    const bool topmost = (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    call.Print({"topmost", call.Word(0), topmost ? "yes" : "no"});
}

// Message boxes the plug-in shows on its own threads (those of the host's
// thread are answered by the dialog watcher).
BOOL CALLBACK CollectBox(HWND window, LPARAM context) {
    DWORD pid = 0;
    const DWORD thread = GetWindowThreadProcessId(window, &pid);
    char className[16] = {};
    if (pid == GetCurrentProcessId() && thread != GetCurrentThreadId() && IsWindowVisible(window) &&
        GetClassNameA(window, className, sizeof className) && std::string(className) == "#32770" &&
        GetDlgItem(window, 0xFFFF)) {
        reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    }
    return TRUE;
}

void Boxes(VerbCall& call) {
    call.ExpectArgs(0);
    std::vector<HWND> boxes;
    EnumWindows(&CollectBox, reinterpret_cast<LPARAM>(&boxes));
    call.Print({"boxes", std::to_string(boxes.size())});
    for (HWND box : boxes) {
        call.Print({"box", EscapeField(PrintedFromWide(WindowTextW(box))),
                    EscapeField(PrintedFromWide(WindowTextW(GetDlgItem(box, 0xFFFF))))});
    }
}

void Move(VerbCall& call) {
    call.ExpectArgs(3);
    HWND window = RequireWindow(call.Word(0));
    SetWindowPos(window, nullptr, call.Int(1), call.Int(2), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    call.Print({"move", call.Word(0), call.Word(1), call.Word(2)});
}

// The mouse comes over the window's client area: what the system sends
// then, without moving the real pointer.
void Hover(VerbCall& call) {
    call.ExpectArgs(1);
    HWND window = RequireWindow(call.Word(0));
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    call.Print({"hover", call.Word(0)});
}

// A real mouse click on the title bar's close box, found by asking the
// window what each point of its caption is; the pointer is parked in a
// corner afterwards so that it rests over no window.
void CloseBox(VerbCall& call) {
    call.ExpectArgs(1);
    HWND window = RequireWindow(call.Word(0));
    RECT rect{};
    GetWindowRect(window, &rect);
    POINT box{-1, -1};
    for (int y = rect.top; y < rect.top + 40 && box.x < 0; ++y) {
        for (int x = rect.right - 1; x > rect.right - 80; --x) {
            if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
                box = POINT{x - 3, y + 3};
                break;
            }
        }
    }
    if (box.x < 0) throw ScriptError("the " + call.Word(0) + " window has no close box");
    HWND setup = FindPluginWindows().byKind[0];
    SetCursorPos(box.x, box.y);
    PumpFor(50);
    INPUT clicks[2] = {};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, clicks, sizeof(INPUT));
    PumpFor(200);
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    WaitForUiThread(setup, 0);
    call.Print({"close-box", call.Word(0)});
}

void Click(VerbCall& call) {
    call.ExpectArgs(2);
    HWND window = RequireWindow(call.Word(0));
    HWND control = GetDlgItem(window, call.Int(1));
    if (!control) throw ScriptError("the " + call.Word(0) + " window has no control " + call.Word(1));
    HWND setup = FindPluginWindows().byKind[0];
    SendMessageW(control, BM_CLICK, 0, 0);
    WaitForUiThread(setup, 0);
    call.Print({"click", call.Word(0), call.Word(1)});
}

void Key(VerbCall& call) {
    call.ExpectArgs(2);
    HWND window = RequireWindow(call.Word(0));
    const std::string& key = call.Word(1);
    WPARAM virtualKey = 0;
    if (key == "escape") {
        virtualKey = VK_ESCAPE;
    } else if (key == "enter") {
        virtualKey = VK_RETURN;
    } else {
        throw ScriptError("key takes escape or enter, not '" + key + "'");
    }
    HWND setup = FindPluginWindows().byKind[0];
    // Posted like a real key press, so the dialog manager of the UI
    // thread's loop sees it.
    HWND focus = GetWindow(window, GW_CHILD);
    HWND receiver = focus ? focus : window;
    PostMessageW(receiver, WM_KEYDOWN, virtualKey, 1);
    PostMessageW(receiver, WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001u));
    WaitForUiThread(setup, 0);
    call.Print({"key", call.Word(0), key});
}

void Pixel(VerbCall& call) {
    call.ExpectArgs(3);
    HWND window = RequireWindow(call.Word(0));
    const Target target = TargetAt(window, call.Int(1), call.Int(2));
    const Capture capture = CaptureClient(target.window);
    const uint32_t rgb = capture.At(target.point.x, target.point.y);
    if (rgb == 0xFFFFFFFFu) throw ScriptError("the point is outside the window's client area");
    call.Print({"pixel", RgbText(rgb)});
}

void TextAt(VerbCall& call) {
    call.ExpectArgs(4);
    HWND window = RequireWindow(call.Word(0));
    const Target target = TargetAt(window, call.Int(1), call.Int(2));
    const Capture capture = CaptureClient(target.window);
    const bool drawn = TextDrawnAt(capture, target.point, call.Word(3));
    call.Print({"text", drawn ? "yes" : "no", EscapeField(call.Word(3))});
}

void Resize(VerbCall& call) {
    call.ExpectArgs(3);
    HWND window = RequireWindow(call.Word(0));
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    const int width = call.Int(1) + (outer.right - outer.left) - client.right;
    const int height = call.Int(2) + (outer.bottom - outer.top) - client.bottom;
    HWND setup = FindPluginWindows().byKind[0];
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    WaitForUiThread(setup, 0);
    call.Print({"resize", call.Word(0), call.Word(1), call.Word(2)});
}

void Screenshot(VerbCall& call) {
    call.ExpectArgs(1, 2);
    RECT rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const PluginWindows found = FindPluginWindows();
    for (HWND window : found.byKind) {
        if (window) RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    }
    PumpFor(300);
    if (call.ArgCount() == 2) GetWindowRect(RequireWindow(call.Word(1)), &rect);
    const std::string png = EncodePng(CaptureScreenRect(rect));
    FILE* file = std::fopen(call.Word(0).c_str(), "wb");
    const bool written = file && std::fwrite(png.data(), 1, png.size(), file) == png.size();
    if (file && std::fclose(file) != 0) throw ScriptError("cannot write " + call.Word(0));
    if (!written) throw ScriptError("cannot write " + call.Word(0));
    call.Print({"screenshot", EscapeField(call.Word(0))});
}

void Unload(VerbCall& call) {
    call.ExpectArgs(0);
    if (!call.Host().loader) throw ScriptError("this host cannot unload the plug-in");
    call.Host().loader->Unload(call.Host().exports);
    call.Print({"unload"});
}

void Load(VerbCall& call) {
    call.ExpectArgs(0);
    if (!call.Host().loader) throw ScriptError("this host cannot load the plug-in");
    std::string error;
    if (!call.Host().loader->Load(call.Host().exports, error)) throw ScriptError(error);
    call.Print({"load"});
}

}  // namespace

void RegisterWindowVerbs(ScriptInterpreter& in, HostContext& host) {
    // Served for the whole run, from before the first line: the plug-in
    // links to it when its setup window opens.
    static AutomationServer server;
    std::string error;
    if (server.Start(error)) {
        g_server = &server;
    } else {
        host.errors.Write("stats-host: " + error + "\n");
    }
    in.RegisterVerb("host-freq", HostFreq, "host-freq HZ            the frequency of the host's Quor2.Application object (served\n"
                    "                          from the start; automation id 2) -> host-freq HZ");
    in.RegisterVerb("host-call", HostCallField,
                    "host-call [TEXT]        the host's call-sign field (automation id 8) -> host-call TEXT");
    in.RegisterVerb("host-commands", HostCommands,
                    "host-commands           -> host-commands COMMAND... (every command received, id 16)");
    in.RegisterVerb("host-quit", HostQuit,
                    "host-quit               the automation object leaves; links to it fail -> host-quit");
    in.RegisterVerb("host-fail", HostFail,
                    "host-fail on|off        while on, every automation call fails -> host-fail on|off");
    in.RegisterVerb("host-hold", HostHold,
                    "host-hold on|wait|off   calls to the automation object wait in it until off; wait: until\n"
                    "                          one is waiting (in flight) -> host-hold on|wait|off");
    in.RegisterVerb("check-burst", CheckBurst,
                    "check-burst N CALL MODE PREFIX BAND BAND2\n"
                    "                          CheckCall0 N times in a row -> check-burst N LAST-CODE");
    in.RegisterVerb("rescore", Rescore,
                    "rescore                 GetResult0, page not printed (fills the per-band lists) -> rescore");
    in.RegisterVerb("refresh", Refresh,
                    "refresh                 waits until the UI thread has handled every posted refresh -> refresh");
    in.RegisterVerb("windows", ListWindows,
                    "windows                 one line per open plug-in window -> NAME TITLE X,Y CHECKED-CAPTIONS\n"
                    "                          (NAME setup, dxcc, okol or om; texts printed in code page 1251)");
    in.RegisterVerb("topmost", Topmost, "topmost WINDOW          -> topmost WINDOW yes|no");
    in.RegisterVerb("boxes", Boxes,
                    "boxes                   message boxes open on the plug-in's threads -> boxes N, then box CAPTION TEXT");
    in.RegisterVerb("move", Move, "move WINDOW X Y         moves the window on the screen -> move WINDOW X Y");
    in.RegisterVerb("hover", Hover, "hover WINDOW            the mouse over the window (WM_SETCURSOR) -> hover WINDOW");
    in.RegisterVerb("close-box", CloseBox,
                    "close-box WINDOW        a real click on the title bar's close box -> close-box WINDOW");
    in.RegisterVerb("click", Click, "click WINDOW ID         clicks a control, then waits as refresh -> click WINDOW ID");
    in.RegisterVerb("key", Key, "key WINDOW escape|enter presses the key in the window, then waits -> key WINDOW KEY");
    in.RegisterVerb("pixel", Pixel, "pixel WINDOW X Y        colour at a client point -> pixel R,G,B");
    in.RegisterVerb("text", TextAt,
                    "text WINDOW X Y TEXT    is TEXT drawn there in the system font? -> text yes|no TEXT");
    in.RegisterVerb("resize", Resize, "resize WINDOW W H       sets the client size, then waits -> resize WINDOW W H");
    in.RegisterVerb("screenshot", Screenshot,
                    "screenshot FILE [WINDOW]\n"
                    "                          the whole screen, or one window, as PNG -> screenshot FILE");
    in.RegisterVerb("unload", Unload, "unload                  FreeLibrary(Stats.dll), windows or not -> unload");
    in.RegisterVerb("load", Load, "load                    loads Stats.dll again -> load");
}
