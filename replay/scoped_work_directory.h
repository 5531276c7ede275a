// A private, empty working directory for the length of a replay: the
// session writes its journal and Cabrillo file into the current directory
// and looks there for the host's ini file, so it must not see the user's.
#pragma once

#include <string>

class ScopedWorkDirectory {
public:
    // Creates the directory and changes into it; Ok() tells whether both
    // worked (Error() says why not).
    ScopedWorkDirectory();
    // Changes back and removes the directory with everything in it.
    ~ScopedWorkDirectory();
    ScopedWorkDirectory(const ScopedWorkDirectory&) = delete;
    ScopedWorkDirectory& operator=(const ScopedWorkDirectory&) = delete;

    bool Ok() const { return m_entered; }
    const std::string& Error() const { return m_error; }

private:
    std::string m_path;
    std::string m_previous;
    std::string m_error;
    bool m_entered = false;
};
