// The stored logs, one file per content, named by its SHA-256 and never by
// a name that came from a form. A file is written beside its final name,
// synced with its folder and only then moved there, so a crash leaves a
// whole file or none under the name (and at most a temporary file, which
// the sweep at start removes).
#pragma once

#include <set>
#include <string>
#include <string_view>

class LogFiles {
public:
    // The folder is made when missing.
    explicit LogFiles(std::string folder);
    bool Open(std::string& error);

    // Stores the bytes under their digest (sha256, as Sha256Hex gives it).
    // On failure errnum is the system's error (ENOSPC for a full disk) and
    // nothing is left under the final name.
    bool Put(const std::string& sha256, std::string_view bytes, int& errnum, std::string& error);
    bool Get(const std::string& sha256, std::string& bytes, std::string& error) const;
    std::string PathOf(const std::string& sha256) const;

    // Removes temporary files and every file whose digest is not in keep:
    // written before a crash that came before its row was committed.
    // Returns how many files went.
    size_t Sweep(const std::set<std::string>& keep);

private:
    std::string m_folder;
};

// Whether a text is a digest as Sha256Hex writes it: the only names the
// store takes.
bool IsSha256Hex(std::string_view text);
