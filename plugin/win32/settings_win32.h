// The settings file, in the format of the system's profile functions, so
// that they, the host and a text editor read it as before. It is written
// whole: the new text goes to a file beside it that replaces it in one step
// only when complete, so a full disk or a crash never cuts or empties it.
// The first write, with no file yet, makes the file itself.
#pragma once

#include <mutex>

#include "plugin/platform.h"

class ProfileSettingsStore : public SettingsStore {
public:
    // The file is read and replaced through the module's file system.
    ProfileSettingsStore(const char* iniPath, const char* section, FileSystem& files, Diagnostics& diagnostics)
        : m_path(iniPath), m_section(section), m_files(files), m_diagnostics(diagnostics) {}
    std::string ReadText(const std::string& key, const std::string& defaultText) override;
    // Writes nothing when the key already holds the value.
    bool WriteText(const std::string& key, const std::string& value) override;

private:
    bool WriteNewFile(const std::string& text);
    bool WriteInPlace(const std::string& key, const std::string& value, const std::string& stored);

    const char* m_path;
    const char* m_section;
    FileSystem& m_files;
    Diagnostics& m_diagnostics;
    // Both threads write (the exports, and the UI thread's window keys): each
    // read-change-replace is whole under this lock, so neither undoes the
    // other's key. The module has one store.
    std::mutex m_lock;
};
