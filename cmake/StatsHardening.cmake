# The Linux tools are built with Debian's hardening flags, as a package of
# the distribution would be (dpkg-buildflags with hardening=+all: stack
# protector and clash protection, fortified functions, format checks,
# full RELRO with BIND_NOW). The optimisation, debug and file-prefix flags
# dpkg-buildflags also gives are left to the build type and
# StatsReproducible.cmake. Only for Linux: not for Windows or the browser's
# WebAssembly, nor for the sanitizer or fuzzing builds, which instrument the
# same functions their own way.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR STATS_SANITIZE OR STATS_FUZZ)
  return()
endif()
find_program(STATS_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT STATS_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found (dpkg-dev): the tools are built without Debian's hardening flags")
  return()
endif()

function(stats_hardening_flags area out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${STATS_DPKG_BUILDFLAGS} --get ${area}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-buildflags --get ${area} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-g|^-O|^-ffile-prefix-map=|^-fdebug-prefix-map=")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

stats_hardening_flags(CPPFLAGS cpp_flags)
stats_hardening_flags(CFLAGS c_flags)
stats_hardening_flags(CXXFLAGS cxx_flags)
stats_hardening_flags(LDFLAGS ld_flags)
add_compile_options(${cpp_flags} "$<$<COMPILE_LANGUAGE:C>:${c_flags}>" "$<$<COMPILE_LANGUAGE:CXX>:${cxx_flags}>")
add_link_options(${ld_flags})
