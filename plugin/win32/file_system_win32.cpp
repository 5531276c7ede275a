/*
 * Finds, reads and replaces files through the ANSI Win32 calls. A failed read or move gives its
 * reason as system text, while a search gives only names.
 */
#include "plugin/win32/file_system_win32.h"

#include <windows.h>

#include "windows/unique_handle.h"

std::string SystemErrorText(unsigned long code) {
    char* text = nullptr;
    // The system allocates the buffer and stores its address in text, hence the cast and the
    // LocalFree below.
    DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string out = length && text ? std::string(text, length) : "error " + std::to_string(code);
    if (text) LocalFree(text);
    while (!out.empty() && (out.back() == '\r' || out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

std::vector<std::string> Win32FileSystem::FindFiles(const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    const UniqueFindHandle find(FindFirstFileA(pattern.c_str(), &data));
    // No match and a failed search both give an empty list.
    if (!find) return names;
    do {
        // The bare name, without the pattern's folder.
        names.emplace_back(data.cFileName);
    } while (FindNextFileA(find.Get(), &data));
    return names;
}

FileRead Win32FileSystem::ReadFile(const std::string& path, std::string& bytes, std::string& reason) {
    bytes.clear();
    const UniqueHfile file(CreateFileA(path.c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        // A missing file or folder is Absent and leaves reason unset; other errors, such as a
        // denied access, are Failed.
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return FileRead::Absent;
        reason = SystemErrorText(error);
        return FileRead::Failed;
    }
    char block[4096];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.Get(), block, sizeof block, &got, nullptr)) {
            reason = SystemErrorText(GetLastError());
            return FileRead::Failed;
        }
        // A successful read of zero bytes marks the end: 10000 bytes arrive as 4096, 4096 and
        // 1808, then 0.
        if (got == 0) return FileRead::Read;
        bytes.append(block, got);
    }
}

bool Win32FileSystem::MoveFileOver(const std::string& source, const std::string& target, std::string& reason) {
    // Without the replace flag an existing target would make the move fail.
    if (MoveFileExA(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    reason = SystemErrorText(GetLastError());
    return false;
}
