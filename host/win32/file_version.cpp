/*
 * Turns a file's version resource into text in stages: load the resource, format the binary
 * version, then look up the named strings. A missing file, resource or translation ends the work
 * early with its own message. The pointers VerQueryValueA hands back point into the loaded buffer,
 * so it must stay alive and unresized until the text is built.
 */
#include "host/win32/file_version.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace {

// The strings Windows shows on the Details page, in its order.
const char* const kStringNames[] = {"FileDescription", "FileVersion",      "ProductName",   "ProductVersion",
                                    "InternalName",    "OriginalFilename", "LegalCopyright"};

}  // namespace

std::string DescribeFileVersion(const std::string& path) {
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return "cannot read " + path + "\n";
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    std::vector<char> data(size);
    if (size == 0 || !GetFileVersionInfoA(path.c_str(), 0, size, data.data())) return "no version resource\n";

    std::string text;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length) && length >= sizeof *fixed &&
        fixed->dwSignature == VS_FFI_SIGNATURE) {
        char numbers[64];
        // Each DWORD packs two 16-bit parts, high word first: 0x00010002 and 0x00030004 print as
        // 1.2.3.4.
        std::snprintf(numbers, sizeof numbers, "%u.%u.%u.%u", unsigned{HIWORD(fixed->dwFileVersionMS)},
                      unsigned{LOWORD(fixed->dwFileVersionMS)}, unsigned{HIWORD(fixed->dwFileVersionLS)},
                      unsigned{LOWORD(fixed->dwFileVersionLS)});
        text = numbers;
    } else {
        text = "no fixed version";
    }
    text += "\n";

    struct Translation {
        WORD language, codePage;
    }* translations = nullptr;
    // The value is an array of pairs; only the first is read, so room for one is enough.
    if (!VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &length) ||
        length < sizeof *translations) {
        return text + "  no translation\n";
    }
    char block[64];
    // Language 0x0409 with code page 0x04B0 gives the key 040904b0.
    std::snprintf(block, sizeof block, "\\StringFileInfo\\%04x%04x\\", translations->language, translations->codePage);
    for (const char* name : kStringNames) {
        char* value = nullptr;
        std::string query = block + std::string(name);
        // A string the resource lacks gets no line.
        if (VerQueryValueA(data.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) && value) {
            text += "  " + std::string(name) + ": " + std::string(value) + "\n";
        }
    }
    return text;
}
