#include "plugin/win32/settings_win32.h"

#include <windows.h>

#include <cerrno>

#include "base/ini_text.h"
#include "base/output_file.h"

namespace {
using Guard = std::lock_guard<std::mutex>;
}  // namespace

std::string ProfileSettingsStore::ReadText(const std::string& key, const std::string& defaultText) {
    // Read here rather than through the profile functions: Wine's keep the
    // file cached by its modification time, which a file replaced twice
    // within one clock tick does not change, so they could give back the
    // value before the last write. The reading follows theirs: blanks
    // around the value and one pair of matching quotes go.
    Guard guard(m_lock);
    std::string text, reason, stored;
    if (m_files.ReadFile(m_path, text, reason) != FileRead::Read) return defaultText;
    if (!FindStoredIniValue(text, m_section, key, stored)) return defaultText;
    return IniValueAsRead(stored);
}

bool ProfileSettingsStore::WriteText(const std::string& key, const std::string& value) {
    Guard guard(m_lock);
    const std::string stored = StoredIniValue(value);
    std::string text, reason, current;
    const FileRead read = m_files.ReadFile(m_path, text, reason);
    if (read == FileRead::Failed) {
        // Without the other keys a new file would lose them.
        m_diagnostics.Report(std::string("settings file ") + m_path + " not readable: " + reason);
        return false;
    }
    // A page whose score did not change touches no file.
    if (FindStoredIniValue(text, m_section, key, current) && current == stored) return true;
    const DWORD attributes = GetFileAttributesA(m_path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return false;

    const std::string newText = WithIniValue(text, m_section, key, stored);
    if (read == FileRead::Absent && WriteNewFile(newText)) return true;
    const ReplaceOutcome outcome = ReplaceFileWhole(m_files, m_path, newText);
    if (outcome.replaced) return true;
    // A folder that lets us change the file but not create one beside it:
    // the system's write in place is all there is. It may cut the file on a
    // full disk, which is why it is only the fallback.
    if (outcome.notCreated && outcome.error == EACCES && read == FileRead::Read) {
        m_diagnostics.Report(std::string("settings file ") + m_path + ": the folder allows no new file, so " + key +
                             " is written in place");
        return WriteInPlace(key, value, stored);
    }
    m_diagnostics.Report(std::string("settings file ") + m_path + " not replaced: " + outcome.reason);
    return false;
}

bool ProfileSettingsStore::WriteNewFile(const std::string& text) {
    // No earlier file to keep whole, so the file is written in its own
    // place: the move over it would cost the Wine server a round trip more,
    // a sixth of the session start in a new folder. A write that fails
    // leaves no file cut short; the caller then tries the usual way, which
    // notices and names the fault.
    const FileWrite write = m_files.WriteFile(m_path, text, WriteMode::Create);
    if (write.written) return true;
    if (!write.notOpened) m_files.RemoveFile(m_path);
    return false;
}

bool ProfileSettingsStore::WriteInPlace(const std::string& key, const std::string& value, const std::string& stored) {
    WritePrivateProfileStringA(m_section, key.c_str(), stored.c_str(), m_path);
    // Its result says nothing on Wine (success on a full disk that left the
    // file empty): what counts is what reads back.
    std::string text, reason, current;
    return m_files.ReadFile(m_path, text, reason) == FileRead::Read &&
           FindStoredIniValue(text, m_section, key, current) && IniValueAsRead(current) == value;
}
