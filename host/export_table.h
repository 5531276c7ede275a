// The plug-in's eleven exports as function pointers of exactly the types the
// plug-in declares. The Win32 host fills the table from Stats.dll, and again
// after each reload; native drivers fill it with the linked-in functions.
#pragma once

#include <string>

#include "plugin/exports.h"

// GetExchgCount0 is the same function as GetNumberOfSets, but its exported
// signature takes three texts and the host passes them.
typedef int(STATS_CDECL* GetExchgCountFunction)(Text, Text, Text);

struct ExportTable {
    decltype(&::setVersion) setVersion = nullptr;
    decltype(&::GetNumberOfSets) GetNumberOfSets = nullptr;
    decltype(&::GetSetName) GetSetName = nullptr;
    decltype(&::SetupSet0) SetupSet0 = nullptr;
    decltype(&::ResetStats0) ResetStats0 = nullptr;
    decltype(&::AddData0) AddData0 = nullptr;
    decltype(&::RemoveData0) RemoveData0 = nullptr;
    decltype(&::CheckCallFunc0) CheckCall0 = nullptr;
    decltype(&::StatsIsValidExchg0) IsValidExchg0 = nullptr;
    GetExchgCountFunction GetExchgCount0 = nullptr;
    decltype(&::GetResult0) GetResult0 = nullptr;
};

// Any exported function, before it is given its type.
typedef void (*AnyFunction)();
typedef AnyFunction (*ExportLookup)(void* context, const char* plainName);

// Looks every export up by its plain name. On success the table is complete;
// otherwise it is left empty and `missing` names the first export not found.
bool FillExportTable(ExportTable& table, ExportLookup lookup, void* context, std::string& missing);

bool IsComplete(const ExportTable& table);
