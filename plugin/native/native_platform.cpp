#include "plugin/native/native_platform.h"

#include <dirent.h>
#include <fnmatch.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

std::string MemorySettingsStore::ReadText(const std::string& key, const std::string& defaultText) {
    auto it = values.find(key);
    return it == values.end() ? defaultText : it->second;
}

bool MemorySettingsStore::WriteText(const std::string& key, const std::string& value) {
    if (failWrites) return false;
    values[key] = value;
    return true;
}

void CallbackHostUi::ShowMessage(const std::string& caption, const std::string& text, MessageIcon) {
    if (onMessage) onMessage(caption, text);
}

bool CallbackHostUi::EditCabrilloHeader(CabrilloHeader& header) {
    return onHeaderDialog ? onHeaderDialog(header) : false;
}

std::vector<std::string> PosixFileSystem::FindFiles(const std::string& pattern) {
    std::vector<std::string> names;
    size_t slash = pattern.find_last_of("/\\");
    std::string folder = slash == std::string::npos ? "." : pattern.substr(0, slash);
    std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    if (folder.empty()) folder = "/";
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir) return names;
    while (dirent* entry = readdir(dir.get())) {
        if (fnmatch(namePattern.c_str(), entry->d_name, FNM_CASEFOLD) == 0) names.emplace_back(entry->d_name);
    }
    return names;
}

bool PosixFileSystem::MoveFileOver(const std::string& source, const std::string& target, std::string& reason) {
    if (std::rename(source.c_str(), target.c_str()) == 0) return true;
    reason = std::strerror(errno);
    return false;
}
