/*
 * Converts texts in two passes over the same input, one that only measures and one that fills a
 * string of the measured size. Empty, overlong or unconvertible input gives an empty string, so a
 * caller cannot tell these cases apart.
 */
#include "windows/code_pages_win32.h"

#include <climits>
#include <vector>

#include "windows/live_texts.h"

std::wstring WideFromCodePage(const std::string& text, UINT codePage) {
    if (text.empty() || text.size() > INT_MAX) return std::wstring();
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
    if (needed <= 0) return std::wstring();
    std::wstring out(static_cast<size_t>(needed), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), length, &out[0], needed);
    return out;
}

std::string ThreadAnsiFromWide(const wchar_t* text, size_t length) {
    // The system call counts in int; the quarter leaves room for four bytes per wide character.
    if (!text || length == 0 || length > INT_MAX / 4) return std::string();
    const int wideLength = static_cast<int>(length);
    const int needed = WideCharToMultiByte(CP_THREAD_ACP, 0, text, wideLength, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return std::string();
    std::string out(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(CP_THREAD_ACP, 0, text, wideLength, &out[0], needed, nullptr, nullptr);
    return out;
}

std::wstring FormatLiveText(const char* pattern, std::initializer_list<std::string> args) {
    std::vector<std::wstring> wideArgs;
    // An empty argument still takes its place, so the ones after it keep their positions.
    for (const std::string& arg : args) wideArgs.push_back(WideFromCodePage(arg, CP_THREAD_ACP));
    return FormatPattern(WideFromCodePage(pattern, kRussianCodePage), wideArgs);
}
