// The session the loaded module owns; the build chooses which platform
// serves it (Win32 in the DLL, native in tests and tools).
#pragma once

#include "plugin/session.h"

Session& ModuleSession();
