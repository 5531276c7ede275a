// The DLL's own module handle, for its dialogs, icons and strings (never the
// host's, which GetModuleHandle(NULL) would give).
#pragma once

#include <windows.h>

HINSTANCE ModuleHandle();
