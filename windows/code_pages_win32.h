// Conversions between the 8-bit texts of the session and the wide texts the
// window functions take. Russian texts are code page 1251 whatever the
// system's code page; calls and other host texts are the thread's ANSI page.
#pragma once

#include <windows.h>

#include <string>

constexpr UINT kRussianCodePage = 1251;

std::wstring WideFromCodePage(const std::string& text, UINT codePage);
std::string ThreadAnsiFromWide(const wchar_t* text, size_t length);
// Formats one of the live texts (code page 1251 or ASCII) with arguments in
// the thread's ANSI page, each converted apart.
std::wstring FormatLiveText(const char* pattern, std::initializer_list<std::string> args);
