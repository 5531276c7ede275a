// hold, release and readonly: the file faults a logging program meets when a
// viewer keeps the journal open, or a user marks the Cabrillo file read-only.
#include "host/win32/file_verbs.h"

#include <windows.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "host/script_fields.h"
#include "windows/unique_handle.h"

namespace {

// The files held open, by the name the script gave; closed when released or
// when the host ends.
std::map<std::string, UniqueHfile>& HeldFiles() {
    static std::map<std::string, UniqueHfile> held;
    return held;
}

std::string SystemReason(DWORD error) {
    char text[256] = {};
    const DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                                   sizeof text, nullptr);
    std::string reason(text, n);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
        reason.pop_back();
    return reason.empty() ? "error " + std::to_string(error) : reason;
}

// hold FILE: opened for reading and writing with no sharing at all, so every
// other open of it fails until "release FILE".
void Hold(VerbCall& call) {
    call.ExpectArgs(1);
    const std::string& name = call.Word(0);
    if (HeldFiles().count(name)) throw ScriptError("hold: " + EscapeField(name) + " is held already");
    HANDLE file = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        throw ScriptError("hold: cannot open " + EscapeField(name) + ": " + SystemReason(GetLastError()));
    }
    HeldFiles().emplace(name, UniqueHfile(file));
    call.Print({"hold", EscapeField(name)});
}

void Release(VerbCall& call) {
    call.ExpectArgs(1);
    const std::string& name = call.Word(0);
    if (HeldFiles().erase(name) == 0) throw ScriptError("release: " + EscapeField(name) + " is not held");
    call.Print({"release", EscapeField(name)});
}

// readonly FILE on|off: the read-only attribute, which Wine keeps as the
// file's write permission.
void ReadOnly(VerbCall& call) {
    call.ExpectArgs(2);
    const std::string& name = call.Word(0);
    const std::string& state = call.Word(1);
    if (state != "on" && state != "off")
        throw ScriptError("readonly takes on or off, not '" + EscapeField(state) + "'");
    const DWORD attributes = GetFileAttributesA(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        throw ScriptError("readonly: cannot see " + EscapeField(name) + ": " + SystemReason(GetLastError()));
    }
    const DWORD wanted =
        state == "on" ? (attributes | FILE_ATTRIBUTE_READONLY) : (attributes & ~FILE_ATTRIBUTE_READONLY);
    if (!SetFileAttributesA(name.c_str(), wanted)) {
        throw ScriptError("readonly: cannot change " + EscapeField(name) + ": " + SystemReason(GetLastError()));
    }
    call.Print({"readonly", EscapeField(name), state});
}

// fill FILE: writes FILE until the disk is full, so that the plug-in's next
// write that needs new space fails; "delete FILE" makes room again.
void Fill(VerbCall& call) {
    call.ExpectArgs(1);
    const std::string& name = call.Word(0);
    HANDLE created =
        CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE) {
        throw ScriptError("fill: cannot create " + EscapeField(name) + ": " + SystemReason(GetLastError()));
    }
    UniqueHfile file(created);
    static const char block[512] = {};
    DWORD written = 0;
    // A few MB at most: a disk that takes more is not the small one this is for.
    for (int i = 0; i < 8192; ++i) {
        if (!WriteFile(file.Get(), block, sizeof block, &written, nullptr) || written != sizeof block) {
            call.Print({"fill", EscapeField(name)});
            return;
        }
    }
    throw ScriptError("fill: " + EscapeField(name) + " took 4 MB and the disk is still not full");
}

// Another program that keeps appending to its file: it takes every block
// that comes free on the small disk, so the plug-in finds the disk full at
// every write, not only at the first.
class Filler {
public:
    explicit Filler(HANDLE file) : m_file(file), m_thread([this] { Run(); }) {}
    ~Filler() {
        m_stop.store(true);
        m_thread.join();
    }
    Filler(const Filler&) = delete;
    Filler& operator=(const Filler&) = delete;
    // Waits until the disk has been full at least once; false when 4 MB
    // went in first (not the small disk this is for), and the writer stops.
    bool WaitUntilFull() {
        while (!m_full.load() && !m_tooBig.load()) Sleep(1);
        return m_full.load();
    }

private:
    void Run() {
        static const char block[512] = {};
        size_t total = 0;
        while (!m_stop.load()) {
            DWORD written = 0;
            if (!WriteFile(m_file.Get(), block, sizeof block, &written, nullptr) || written != sizeof block) {
                m_full.store(true);
                Sleep(0);
            }
            total += written;
            if (!m_full.load() && total > (4u << 20)) {
                m_tooBig.store(true);
                return;
            }
        }
    }

    UniqueHfile m_file;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_full{false};
    std::atomic<bool> m_tooBig{false};
    std::thread m_thread;
};

std::map<std::string, std::unique_ptr<Filler>>& Fillers() {
    static std::map<std::string, std::unique_ptr<Filler>> fillers;
    return fillers;
}

// filler start|stop FILE: starts a writer that keeps the disk full from now
// on, or stops it and deletes its file, which makes room again.
void FillerVerb(VerbCall& call) {
    call.ExpectArgs(2);
    const std::string& action = call.Word(0);
    const std::string& name = call.Word(1);
    if (action == "start") {
        if (Fillers().count(name)) throw ScriptError("filler: " + EscapeField(name) + " runs already");
        HANDLE created = CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE) {
            throw ScriptError("filler: cannot create " + EscapeField(name) + ": " + SystemReason(GetLastError()));
        }
        auto filler = std::make_unique<Filler>(created);
        if (!filler->WaitUntilFull()) {
            filler.reset();
            DeleteFileA(name.c_str());
            throw ScriptError("filler: " + EscapeField(name) + " took 4 MB and the disk is still not full");
        }
        Fillers().emplace(name, std::move(filler));
    } else if (action == "stop") {
        if (Fillers().erase(name) == 0) throw ScriptError("filler: " + EscapeField(name) + " does not run");
        if (!DeleteFileA(name.c_str())) {
            throw ScriptError("filler: cannot delete " + EscapeField(name) + ": " + SystemReason(GetLastError()));
        }
    } else {
        throw ScriptError("filler takes start or stop, not '" + EscapeField(action) + "'");
    }
    call.Print({"filler", action, EscapeField(name)});
}

void Delete(VerbCall& call) {
    call.ExpectArgs(1);
    const std::string& name = call.Word(0);
    if (!DeleteFileA(name.c_str())) {
        throw ScriptError("delete: cannot delete " + EscapeField(name) + ": " + SystemReason(GetLastError()));
    }
    call.Print({"delete", EscapeField(name)});
}

}  // namespace

void RegisterFileVerbs(ScriptInterpreter& in) {
    in.RegisterVerb("hold", Hold, "hold FILE               opens FILE with no sharing until release FILE -> hold FILE");
    in.RegisterVerb("release", Release, "release FILE            closes a held file -> release FILE");
    in.RegisterVerb("readonly", ReadOnly,
                    "readonly FILE on|off    sets or clears the read-only attribute -> readonly FILE on|off");
    in.RegisterVerb("fill", Fill, "fill FILE               writes FILE until the disk is full -> fill FILE");
    in.RegisterVerb(
        "filler", FillerVerb,
        "filler start|stop FILE  another writer keeps the disk full with FILE / stops, deletes it -> filler ...");
    in.RegisterVerb("delete", Delete, "delete FILE             deletes FILE -> delete FILE");
}
