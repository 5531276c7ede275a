// OUTDIR as okom-check writes it. The results have fixed names and the
// folder may be shared with others, so nothing in it is trusted: every
// output is written relative to the folder opened once, into a new file
// beside its name that is then moved over the name. A symbolic link planted
// under one of the names is replaced itself, never followed, so no write
// lands outside OUTDIR; a FIFO, device or socket under a name is refused
// (opening it could block for ever). The UBN reports are written into a new
// folder that takes the place of ubn/ in one step, so a run's set replaces
// the earlier run's as a whole. While a run holds the folder, a second run
// into it is refused instead of mixing the two runs' files.
#pragma once

#include <string>

class OutputFolder {
public:
    OutputFolder() = default;
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    // Creates the folder when it is missing (the path itself, named by the
    // user, may run through links), opens it and takes its lock; false with
    // the reason when it cannot, or when another run holds it.
    bool Open(const std::string& path, std::string& error);
    const std::string& Path() const { return m_path; }
    int Descriptor() const { return m_fd; }

private:
    int m_fd = -1;  // also holds the lock (flock on the folder itself)
    std::string m_path;
};

// One output file of the folder, written a piece at a time and put under
// its name by Commit once whole. On any path that does not commit (a failed
// write, an early return) the new file is removed and whatever was under
// the name stays as it was.
class FolderFile {
public:
    // `parent` is an open folder; `shownPath` is the name as messages give it.
    FolderFile(int parent, const std::string& name, const std::string& shownPath);
    ~FolderFile();
    FolderFile(const FolderFile&) = delete;
    FolderFile& operator=(const FolderFile&) = delete;

    // False after any failure; later pieces are not written.
    bool Write(const std::string& bytes);
    // False with "cannot write PATH: reason" when anything failed.
    bool Commit(std::string& error);

private:
    int m_parent;
    std::string m_name, m_temporary, m_shown;
    int m_fd = -1;
    std::string m_error;
    bool m_created = false, m_committed = false;
};

// A whole file put under `name` in the folder (see FolderFile).
bool WriteFolderFile(int parent, const std::string& name, const std::string& shownPath, const std::string& bytes,
                     std::string& error);

// A folder of new files that replaces `name` of its parent as a whole: the
// files go into a new folder beside it, and Commit swaps the two in one
// step and removes the earlier one with everything in it. Without Commit
// the new folder is removed and the earlier one stays as it was.
class ReplacingFolder {
public:
    ReplacingFolder(int parent, const std::string& name, const std::string& shownPath);
    ~ReplacingFolder();
    ReplacingFolder(const ReplacingFolder&) = delete;
    ReplacingFolder& operator=(const ReplacingFolder&) = delete;

    // False with the reason when the new folder could not be made.
    bool Ok(std::string& error) const;
    // Safe to call from several threads at once.
    bool Write(const std::string& file, const std::string& bytes, std::string& error);
    bool Commit(std::string& error);

private:
    int m_parent;
    std::string m_name, m_temporary, m_shown;
    int m_fd = -1;
    std::string m_error;
    bool m_committed = false;
};
