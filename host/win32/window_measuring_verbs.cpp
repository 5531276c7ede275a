/*
 * Answers three script verbs by copying window or screen pixels into a DibCanvas and reading them
 * back as a Capture. Pixel and TextAt share a path: RequireWindow finds the window, TargetAt picks
 * the control under the point, CaptureClient draws it, and the answer is read from that one
 * picture. Screenshot copies from the screen instead, and EncodePng builds the whole PNG in memory
 * before a file is opened. Failures leave as ScriptError, and only the CRC table is kept between
 * calls.
 */
#include "host/win32/window_measuring_verbs.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "host/script_fields.h"
#include "host/win32/dib_canvas.h"
#include "host/win32/plugin_windows.h"
#include "host/win32/window_verb_support.h"
#include "windows/unique_handle.h"

namespace {

// ---------------------------------------------------------------- pixels

// The client area of the control under a client point of the window (or of
// the window itself), and the point in that area. PrintWindow on the
// control gives its exact colours in Wine; on a whole dialog it leaves the
// controls out.
struct Target {
    HWND window;
    POINT point;
};

// Hidden and transparent controls are skipped, so the point falls through to what lies behind
// them. Only direct children are looked at. A point outside the client area finds no child and
// stays in the window's own coordinates.
Target TargetAt(HWND window, int x, int y) {
    POINT point{x, y};
    HWND child = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (!child || child == window) return Target{window, point};
    // The control is captured on its own, so the point must become relative to it: with the
    // control's client area at 20,30, the window point 25,37 becomes 5,7.
    MapWindowPoints(window, child, &point, 1);
    return Target{child, point};
}

Capture CaptureClient(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    // An empty client area still gets a bitmap of 1 by 1, so the canvas is not asked for a size of
    // zero.
    DibCanvas canvas(client.right > 0 ? client.right : 1, client.bottom > 0 ? client.bottom : 1);
    if (!canvas.Valid()) throw ScriptError("cannot make a bitmap to capture into");
    if (!PrintWindow(window, canvas.Dc(), PW_CLIENTONLY)) {
        // When the window does not print itself, its pixels are copied from its own DC at the same
        // client coordinates.
        ScopedReleaseDC dc(window);
        BitBlt(canvas.Dc(), 0, 0, client.right, client.bottom, dc.Get(), 0, 0, SRCCOPY);
    }
    return canvas.Read();
}

// The colour holds red in the high byte of three: 0xFF8000 gives "255,128,0".
std::string RgbText(uint32_t rgb) {
    return std::to_string((rgb >> 16) & 0xFF) + "," + std::to_string((rgb >> 8) & 0xFF) + "," +
           std::to_string(rgb & 0xFF);
}

// Is the text drawn at this point, in the system font, exactly as a memory
// DC draws it on the background found there?
bool TextDrawnAt(const Capture& capture, POINT at, const std::string& text) {
    DibCanvas reference(capture.width, capture.height);
    if (!reference.Valid()) throw ScriptError("cannot make a bitmap to compare with");
    // The pixel at the point itself stands for the whole background, so it has to be one that no
    // letter covers. The value 0xFFFFFFFF means a point outside the capture, where the answer is
    // no rather than an error.
    const uint32_t background = capture.At(at.x, at.y);
    if (background == 0xFFFFFFFFu) return false;
    UniqueHbrush brush(CreateSolidBrush(RGB((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF)));
    RECT all{0, 0, capture.width, capture.height};
    FillRect(reference.Dc(), &all, brush.Get());
    // Without this, TextOutA would fill the letters' cells with the DC's background colour over
    // the brush's fill.
    SetBkMode(reference.Dc(), TRANSPARENT);
    TextOutA(reference.Dc(), at.x, at.y, text.data(), static_cast<int>(text.size()));
    SIZE extent{};
    GetTextExtentPoint32A(reference.Dc(), text.data(), static_cast<int>(text.size()), &extent);
    const Capture drawn = reference.Read();
    // Only the text's own rectangle is compared, cut off at the capture's right and bottom edges:
    // a text 40 wide at x 10 in a capture 30 wide is compared in columns 10 to 29. An empty text
    // has no width, so nothing differs and the result is true.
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
    // Complementing at both ends lets an earlier result be passed in as `crc` to go on over the
    // bytes that follow.
    crc = ~crc;
    for (size_t i = 0; i < length; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutBig32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBig32(out, static_cast<uint32_t>(data.size()));
    // The length written before counts the data alone, while the checksum covers the type and the
    // data. `type` must have four characters, as exactly four are read.
    std::string body = std::string(type, 4) + data;
    out += body;
    PutBig32(out, Crc32(reinterpret_cast<const unsigned char*>(body.data()), body.size()));
}

// An RGB PNG with stored (uncompressed) deflate blocks: no library needed.
std::string EncodePng(const Capture& image) {
    std::string raw;
    raw.reserve(static_cast<size_t>(image.height) * (1 + 3 * image.width));
    for (int y = 0; y < image.height; ++y) {
        // Each row starts with filter type 0, so its pixel bytes stand unchanged. This is the
        // extra 1 in the reserved size: a 2 by 2 image takes 14 bytes.
        raw += '\0';
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = image.At(x, y);
            raw += static_cast<char>((p >> 16) & 0xFF);
            raw += static_cast<char>((p >> 8) & 0xFF);
            raw += static_cast<char>(p & 0xFF);
        }
    }
    std::string zlib = "\x78\x01";
    // A stored block has a 16-bit length, so 150000 bytes go out as 65535, 65535 and 18930, the
    // last one flagged. The test for 0 gives empty data its one final block too.
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + n >= raw.size();
        zlib += static_cast<char>(last ? 1 : 0);
        zlib += static_cast<char>(n & 0xFF);
        zlib += static_cast<char>((n >> 8) & 0xFF);
        // The length is followed by its complement, both low byte first, unlike the big-endian
        // numbers elsewhere in a PNG.
        zlib += static_cast<char>(~n & 0xFF);
        zlib += static_cast<char>((~n >> 8) & 0xFF);
        zlib.append(raw, at, n);
        if (last) break;
    }
    uint32_t a = 1, b = 0;
    // Adler-32 runs over the uncompressed bytes, not the blocks. The bytes 0 and 1 give a = 2 and
    // b = 3, stored as 0x00030002.
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(zlib, (b << 16) | a);
    std::string header;
    PutBig32(header, static_cast<uint32_t>(image.width));
    PutBig32(header, static_cast<uint32_t>(image.height));
    header += "\x08\x02\x00\x00\x00";
    // Appending the literal stops at its first zero byte, so only 8 (bits per channel) and 2 (RGB)
    // arrive. The resize supplies the three zeros that complete the 13 bytes of IHDR.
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
    DibCanvas canvas(width > 0 ? width : 1, height > 0 ? height : 1);
    if (!canvas.Valid()) throw ScriptError("cannot make a bitmap for the screenshot");
    // The null window stands for the whole screen, so `rect` is in screen coordinates and whatever
    // covers a window is copied with it.
    ScopedReleaseDC screen(nullptr);
    BitBlt(canvas.Dc(), 0, 0, width, height, screen.Get(), rect.left, rect.top, SRCCOPY);
    return canvas.Read();
}

}  // namespace

namespace live_window_verbs {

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

void Screenshot(VerbCall& call) {
    call.ExpectArgs(1, 2);
    RECT rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const PluginWindows found = FindPluginWindows();
    for (HWND window : found.byKind) {
        if (window)
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    }
    // The redraw above reaches windows of other threads, so this thread keeps serving messages for
    // a moment before the screen is copied.
    PumpFor(300);
    if (call.ArgCount() == 2) GetWindowRect(RequireWindow(call.Word(1)), &rect);
    const std::string png = EncodePng(CaptureScreenRect(rect));
    FILE* file = std::fopen(call.Word(0).c_str(), "wb");
    const bool written = file && std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // Closing writes out what is still buffered, so a full disk may show only here.
    if (file && std::fclose(file) != 0) throw ScriptError("cannot write " + call.Word(0));
    if (!written) throw ScriptError("cannot write " + call.Word(0));
    call.Print({"screenshot", EscapeField(call.Word(0))});
}

}  // namespace live_window_verbs
