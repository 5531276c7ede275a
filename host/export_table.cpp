/*
 * Fills a table of plug-in functions through a lookup callback and tells whether a table is
 * complete. Take resolves one name at a time into a local table, which reaches the caller whole or
 * not at all. An export added to the struct needs its line in both functions below.
 */
#include "host/export_table.h"

namespace {

template <typename Function>
bool Take(Function& slot, const char* name, ExportLookup lookup, void* context, std::string& missing) {
    AnyFunction found = lookup(context, name);
    if (!found) {
        if (missing.empty()) missing = name;
        return false;
    }
    // Nothing checks this cast, so the name looked up must belong to the slot's type.
    slot = reinterpret_cast<Function>(found);
    return true;
}

}  // namespace

bool FillExportTable(ExportTable& table, ExportLookup lookup, void* context, std::string& missing) {
    ExportTable t;
    missing.clear();
    bool ok = Take(t.setVersion, "setVersion", lookup, context, missing);
    // The &= does not short-circuit: later lookups still run after a failure, and Take keeps the
    // first missing name.
    ok &= Take(t.GetNumberOfSets, "GetNumberOfSets", lookup, context, missing);
    ok &= Take(t.GetSetName, "GetSetName", lookup, context, missing);
    ok &= Take(t.SetupSet0, "SetupSet0", lookup, context, missing);
    ok &= Take(t.ResetStats0, "ResetStats0", lookup, context, missing);
    ok &= Take(t.AddData0, "AddData0", lookup, context, missing);
    ok &= Take(t.RemoveData0, "RemoveData0", lookup, context, missing);
    ok &= Take(t.CheckCall0, "CheckCall0", lookup, context, missing);
    ok &= Take(t.IsValidExchg0, "IsValidExchg0", lookup, context, missing);
    ok &= Take(t.GetExchgCount0, "GetExchgCount0", lookup, context, missing);
    ok &= Take(t.GetResult0, "GetResult0", lookup, context, missing);
    table = ok ? t : ExportTable();
    return ok;
}

bool IsComplete(const ExportTable& t) {
    return t.setVersion && t.GetNumberOfSets && t.GetSetName && t.SetupSet0 && t.ResetStats0 && t.AddData0 &&
           t.RemoveData0 && t.CheckCall0 && t.IsValidExchg0 && t.GetExchgCount0 && t.GetResult0;
}
