/*
 * Loads the DLL from the executable's folder and fills the host's export table from it. The table
 * and the module handle change together, so that no entry outlives the code it points to.
 */
#include "host/win32/stats_module.h"

namespace {

std::string ExecutableFolder() {
    char path[MAX_PATH + 1] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    std::size_t slash = folder.find_last_of("\\/");
    // The slash is kept, so the file name can be appended directly.
    return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

AnyFunction LookUp(void* module, const char* plainName) {
    return reinterpret_cast<AnyFunction>(GetProcAddress(static_cast<HMODULE>(module), plainName));
}

}  // namespace

StatsModule::StatsModule(const std::string& fileName) : m_path(ExecutableFolder() + fileName) {}

bool StatsModule::Load(ExportTable& table, std::string& error) {
    // Reloading starts by dropping the old module.
    Unload(table);
    UniqueHmodule module(LoadLibraryA(m_path.c_str()));
    if (!module) {
        error = "cannot load " + m_path + " (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    std::string missing;
    if (!FillExportTable(table, LookUp, module.Get(), missing)) {
        error = m_path + " has no export " + missing;
        return false;
    }
    // Kept only once every export was found.
    m_module = std::move(module);
    return true;
}

void StatsModule::Unload(ExportTable& table) {
    // Cleared before the module is released.
    table = ExportTable();
    m_module.Reset();
}
