#include "plugin/win32/settings_win32.h"

#include <windows.h>

#include <cerrno>

#include "base/ini_text.h"
#include "base/output_file.h"
#include "plugin/win32/file_system_win32.h"
#include "windows/unique_handle.h"

namespace {

using Guard = std::lock_guard<std::mutex>;

enum class FileRead { Read, Absent, Failed };

// The file's bytes. Opened with every sharing, so a host or an editor that
// has it open does not stop us.
FileRead ReadWholeFile(const char* path, std::string& bytes, std::string& reason) {
    bytes.clear();
    const UniqueHfile file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return FileRead::Absent;
        reason = SystemErrorText(error);
        return FileRead::Failed;
    }
    char block[4096];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.Get(), block, sizeof block, &got, nullptr)) {
            reason = SystemErrorText(GetLastError());
            return FileRead::Failed;
        }
        if (got == 0) return FileRead::Read;
        bytes.append(block, got);
    }
}

}  // namespace

std::string ProfileSettingsStore::ReadText(const std::string& key, const std::string& defaultText) {
    // Read here rather than through the profile functions: Wine's keep the
    // file cached by its modification time, which a file replaced twice
    // within one clock tick does not change, so they could give back the
    // value before the last write. The reading follows theirs: blanks
    // around the value and one pair of matching quotes go.
    Guard guard(m_lock);
    std::string text, reason, stored;
    if (ReadWholeFile(m_path, text, reason) != FileRead::Read) return defaultText;
    if (!FindStoredIniValue(text, m_section, key, stored)) return defaultText;
    return IniValueAsRead(stored);
}

bool ProfileSettingsStore::WriteText(const std::string& key, const std::string& value) {
    Guard guard(m_lock);
    const std::string stored = StoredIniValue(value);
    std::string text, reason, current;
    const FileRead read = ReadWholeFile(m_path, text, reason);
    if (read == FileRead::Failed) {
        // Without the other keys a new file would lose them.
        m_diagnostics.Report(std::string("settings file ") + m_path + " not readable: " + reason);
        return false;
    }
    // A page whose score did not change touches no file.
    if (FindStoredIniValue(text, m_section, key, current) && current == stored) return true;
    const DWORD attributes = GetFileAttributesA(m_path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return false;

    const ReplaceOutcome outcome = ReplaceFileWhole(
        m_path, WithIniValue(text, m_section, key, stored),
        [](const std::string& from, const std::string& to, std::string& why) {
            if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
            why = SystemErrorText(GetLastError());
            return false;
        });
    if (outcome.replaced) return true;
    // A folder that lets us change the file but not create one beside it:
    // the system's write in place is all there is. It may cut the file on a
    // full disk, which is why it is only the fallback.
    if (outcome.notCreated && outcome.error == EACCES && read == FileRead::Read) {
        m_diagnostics.Report(std::string("settings file ") + m_path +
                             ": the folder allows no new file, so " + key + " is written in place");
        return WriteInPlace(key, value, stored);
    }
    m_diagnostics.Report(std::string("settings file ") + m_path + " not replaced: " + outcome.reason);
    return false;
}

bool ProfileSettingsStore::WriteInPlace(const std::string& key, const std::string& value, const std::string& stored) {
    WritePrivateProfileStringA(m_section, key.c_str(), stored.c_str(), m_path);
    // Its result says nothing on Wine (success on a full disk that left the
    // file empty): what counts is what reads back.
    std::string text, reason, current;
    return ReadWholeFile(m_path, text, reason) == FileRead::Read &&
           FindStoredIniValue(text, m_section, key, current) && IniValueAsRead(current) == value;
}
