// The DLL links the C++ runtime of the -posix toolchain statically, and with
// it winpthreads, its thread support. Neither expects to be unloaded before
// the process ends:
// - winpthreads takes a thread-local-storage index with TlsAlloc for its
//   per-thread record at its first use in the module and never frees it, so
//   a host that loads and unloads the plug-in runs out of indexes (64 plus
//   1 024 per process) after about 1 085 cycles;
// - a thread's record is freed by winpthreads' TLS callback when the thread
//   ends; a thread that still runs at the unload (the host's), or leaves
//   after it (the parked UI thread), keeps it: 184 bytes, its key values
//   and a thread handle a cycle;
// - libstdc++ allocates an arena for exceptions thrown when memory runs out
//   (about 70 KB) at its start and keeps it for the process's life.
// Each is given back here.
#include "plugin/win32/runtime_threads_win32.h"

#include <pthread.h>

#include <cstdint>
#include <cstdlib>

namespace __gnu_cxx {
// libstdc++'s own release of the arena (for memory checkers).
void __freeres() noexcept;
}  // namespace __gnu_cxx

// winpthreads' look-up of a thread's record by its pthread_t.
extern "C" void* __pth_gpointer_locked(pthread_t thread);

namespace {

using TlsCallback = void(NTAPI*)(void* module, DWORD reason, void* reserved);

DWORD g_runtimeTlsIndex = TLS_OUT_OF_INDEXES;
TlsCallback g_runtimeTlsCallback = nullptr;
bool g_unloading = false;

// The index is the one that holds this thread's record.
DWORD FindRuntimeTlsIndex() {
    void* const record = __pth_gpointer_locked(pthread_self());
    if (!record) return TLS_OUT_OF_INDEXES;
    // Every index a process can have: 64 in the thread block, 1 024 more.
    for (DWORD index = 0; index < 64 + 1024; ++index) {
        SetLastError(ERROR_SUCCESS);
        if (TlsGetValue(index) == record && GetLastError() == ERROR_SUCCESS) return index;
    }
    return TLS_OUT_OF_INDEXES;
}

// winpthreads' TLS callback, which frees a leaving thread's record. It has
// no name outside winpthreads; in the winpthreads of this toolchain it lies
// 0xA60 bytes before pthread_self in the same object. Taken only when the
// module's own TLS directory lists a callback at exactly that address.
TlsCallback FindRuntimeTlsCallback(HINSTANCE module) {
    constexpr uintptr_t kCallbackBeforePthreadSelf = 0xA60;
    const uintptr_t expected = reinterpret_cast<uintptr_t>(&pthread_self) - kCallbackBeforePthreadSelf;
    const BYTE* const base = reinterpret_cast<const BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_TLS];
    if (entry.VirtualAddress == 0) return nullptr;
    const auto* tls = reinterpret_cast<const IMAGE_TLS_DIRECTORY*>(base + entry.VirtualAddress);
    // A null-terminated list of the callbacks' addresses.
    for (const uintptr_t* at = reinterpret_cast<const uintptr_t*>(tls->AddressOfCallBacks); at && *at; ++at) {
        if (*at == expected) return reinterpret_cast<TlsCallback>(*at);
    }
    return nullptr;
}

// Runs after every static object of the module that was made after the
// load has been destroyed (those register their ends later, so theirs run
// first): nothing of the module uses the runtime's threads after it.
void ReleaseRuntimeAtExit() {
    if (!g_unloading) return;  // the process ends: the system takes it all
    if (g_runtimeTlsCallback && g_runtimeTlsIndex != TLS_OUT_OF_INDEXES) {
        void* const record = TlsGetValue(g_runtimeTlsIndex);
        ReleaseRuntimeThreadData();
        // The leaving thread's record goes to winpthreads' list for reuse,
        // which the unmapping forgets: it is freed here (calloc'd by
        // winpthreads).
        std::free(record);
    }
    if (g_runtimeTlsIndex != TLS_OUT_OF_INDEXES) TlsFree(g_runtimeTlsIndex);
    __gnu_cxx::__freeres();
}

}  // namespace

void NoteRuntimeTlsIndex(HINSTANCE module) {
    g_runtimeTlsIndex = FindRuntimeTlsIndex();
    g_runtimeTlsCallback = FindRuntimeTlsCallback(module);
    std::atexit(ReleaseRuntimeAtExit);
}

void ReleaseRuntimeThreadData() {
    if (g_runtimeTlsCallback) g_runtimeTlsCallback(nullptr, DLL_THREAD_DETACH, nullptr);
}

void MarkRuntimeUnloading() { g_unloading = true; }
