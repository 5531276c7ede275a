// The module session of native builds, served by the native platform.
#include "plugin/native/module_native.h"
#include "plugin/module_session.h"

NativePlatform& ModuleNativePlatform() {
    static NativePlatform platform;
    return platform;
}

Session& ModuleSession() {
    static Session session(ModuleNativePlatform().platform);
    return session;
}
