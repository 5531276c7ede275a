// Native builds: the platform behind ModuleSession(), so a driver can catch
// its message boxes and answer its header dialog.
#pragma once

#include "plugin/native/native_platform.h"

NativePlatform& ModuleNativePlatform();
