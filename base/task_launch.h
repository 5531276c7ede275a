// How work set aside on a thread of its own is started. The browser's build
// (WebAssembly without shared memory) has no threads: there std::async's
// thread is never run and its result never comes, so the work is deferred
// and done, on the one thread, when its result is asked for.
#pragma once

#include <future>

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr std::launch kAsideLaunch = std::launch::deferred;
#else
inline constexpr std::launch kAsideLaunch = std::launch::async;
#endif
