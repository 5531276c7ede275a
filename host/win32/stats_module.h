// Stats.dll as the test host holds it: loaded from the host's own folder,
// its exports looked up by their plain names, unloadable and reloadable.
#pragma once

#include <windows.h>

#include <string>

#include "host/host_context.h"
#include "windows/unique_handle.h"

class StatsModule : public ModuleLoader {
public:
    // The DLL named `fileName` beside the running executable.
    explicit StatsModule(const std::string& fileName);

    bool Load(ExportTable& table, std::string& error) override;
    void Unload(ExportTable& table) override;
    bool IsLoaded() const override { return static_cast<bool>(m_module); }

    HMODULE Handle() const { return m_module.Get(); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    UniqueHmodule m_module;
};
