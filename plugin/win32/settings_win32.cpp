#include "plugin/win32/settings_win32.h"

#include <windows.h>

#include <vector>

std::string ProfileSettingsStore::ReadText(const std::string& key, const std::string& defaultText) {
    // A buffer of its own per read, grown until the value fits: a long
    // soapbox or address comes back whole, and the two threads never share
    // a buffer.
    std::vector<char> buffer(100);
    for (;;) {
        DWORD length = GetPrivateProfileStringA(m_section, key.c_str(), defaultText.c_str(), buffer.data(),
                                                static_cast<DWORD>(buffer.size()), m_path);
        if (length + 1 < buffer.size() || buffer.size() >= (1u << 24)) {
            return std::string(buffer.data(), length);
        }
        buffer.resize(buffer.size() * 4);
    }
}

bool ProfileSettingsStore::WriteText(const std::string& key, const std::string& value) {
    return WritePrivateProfileStringA(m_section, key.c_str(), value.c_str(), m_path) != FALSE;
}
