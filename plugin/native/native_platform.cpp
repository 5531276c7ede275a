/*
 * Serves native builds with settings and files held in maps, dialogs passed to callbacks, and file
 * searches and moves on the real disk. The in-memory file methods share one map from path to
 * bytes, in which a folder exists only as the front part of a path. Failures come back as return
 * values, with a reason text for a failed move.
 */
#include "plugin/native/native_platform.h"

#include <dirent.h>
#include <fnmatch.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

// The default stands in only for a missing key; a value stored as an empty text comes back empty.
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

// Without a callback the answer is false and the header stays as it was.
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
    // On POSIX systems rename replaces an existing target file, so no delete is needed first.
    if (std::rename(source.c_str(), target.c_str()) == 0) return true;
    reason = std::strerror(errno);
    return false;
}

namespace {
// The folder part of a path (before its last slash) and the name after it.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos) return {std::string(), path};
    // The slash stays with the folder, so "/a.txt" gives "/" and remains distinct from "a.txt",
    // whose folder is empty.
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}
}  // namespace

std::vector<std::string> MemoryFileSystem::FindFiles(const std::string& pattern) {
    const auto [folder, namePattern] = SplitPath(pattern);
    std::vector<std::string> names;
    for (const auto& [path, bytes] : files) {
        const auto [fileFolder, name] = SplitPath(path);
        // Folders must match exactly while names ignore letter case. A file "logs/old/a.txt" has
        // the folder "logs/old/", so a search in "logs/" passes it over.
        if (fileFolder == folder && fnmatch(namePattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0)
            names.push_back(name);
    }
    return names;
}

FileRead MemoryFileSystem::ReadFile(const std::string& path, std::string& bytes, std::string&) {
    const auto it = files.find(path);
    // An absent file leaves the caller's bytes untouched.
    if (it == files.end()) return FileRead::Absent;
    bytes = it->second;
    return FileRead::Read;
}

FileWrite MemoryFileSystem::WriteFile(const std::string& path, const std::string& bytes, WriteMode mode) {
    // The index operator creates a missing entry, so an append to an absent path starts a new
    // file.
    std::string& file = files[path];
    if (mode == WriteMode::Create) file.clear();
    file += bytes;
    FileWrite outcome;
    outcome.written = true;
    return outcome;
}

bool MemoryFileSystem::MoveFileOver(const std::string& source, const std::string& target, std::string& reason) {
    const auto it = files.find(source);
    if (it == files.end()) {
        reason = std::strerror(ENOENT);
        return false;
    }
    // The bytes are taken out and the source erased before the target is written. In the opposite
    // order, moving a file onto itself would delete it.
    std::string bytes = std::move(it->second);
    files.erase(it);
    files[target] = std::move(bytes);
    return true;
}
