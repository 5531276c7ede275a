# Releases: the Windows users' zip (make dist) from the win32 build, the
# Debian package and `make install` (make deb) from the native build. Both
# write to STATS_DIST_DIR.
set(STATS_DIST_DIR ${CMAKE_SOURCE_DIR}/dist CACHE PATH "where the release files are written")

if(WIN32)
  add_custom_target(dist
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/make-zip.sh $<TARGET_FILE:Stats> ${PROJECT_VERSION}
            ${CMAKE_SOURCE_DIR} ${STATS_DIST_DIR} ${CMAKE_STRIP}
    VERBATIM)
  add_dependencies(dist Stats)
  return()
endif()

# The Linux tools, their man pages, the README and the license: installed
# by `make install PREFIX=...` and packed by `make deb` as okom-tools.
include(GNUInstallDirs)
set(STATS_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/okom-tools)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/CHANGELOG.md DESTINATION ${STATS_DOC_DIR})
# Debian's place and name for the license.
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${STATS_DOC_DIR} RENAME copyright)
install(FILES ${CMAKE_SOURCE_DIR}/docs/rules.md DESTINATION ${STATS_DOC_DIR} OPTIONAL)
# What okom-score --help and okom-check's results point to: the JSON
# formats and their schemas.
install(FILES ${CMAKE_SOURCE_DIR}/docs/okom-score-json.md ${CMAKE_SOURCE_DIR}/docs/okom-score-report.schema.json
              ${CMAKE_SOURCE_DIR}/docs/okom-check.schema.json DESTINATION ${STATS_DOC_DIR})
# How the organisers run okom-robot behind their web server.
install(FILES ${CMAKE_SOURCE_DIR}/docs/okom-robot.md DESTINATION ${STATS_DOC_DIR})
# What lintian is told of the libraries linked in (packaging/lintian-overrides).
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME okom-tools)

# One line of the man page's NAME section per tool; a tool without one
# still gets its page.
set(STATS_TOOL_SUMMARY_okom-score "score an OK-OM DX Contest (SSB) log with the plug-in's own core")
set(STATS_TOOL_SUMMARY_okom-samplegen "write a reproducible OK-OM DX Contest (SSB) sample log")
set(STATS_TOOL_SUMMARY_okom-check "cross-check the logs of an OK-OM DX Contest (SSB)")
set(STATS_TOOL_SUMMARY_okom-contestgen "write the logs of a whole simulated OK-OM DX Contest (SSB) with their truth")
set(STATS_TOOL_SUMMARY_okom-robot "the log-submission site of an OK-OM DX Contest (SSB)")

# A line of the package's description as Debian wants it: at most 80
# columns, a longer one broken at a blank and continued three blanks in.
function(stats_wrap_description_line line out)
  string(REPLACE " " ";" words "${line}")
  set(text "")
  set(current "")
  foreach(word IN LISTS words)
    if(current STREQUAL "")
      set(current " ${word}")
      continue()
    endif()
    string(LENGTH "${current} ${word}" length)
    if(length GREATER 80)
      string(APPEND text "${current}\n")
      set(current "   ${word}")
    else()
      string(APPEND current " ${word}")
    endif()
  endforeach()
  set(${out} "${text}${current}" PARENT_SCOPE)
endfunction()

# Every tool this build has: run once the whole tree is read, so a tool's
# folder may come after this file.
function(stats_install_tools)
  find_program(STATS_HELP2MAN help2man)
  set(pages)
  set(description "The Linux tools of the Stats plug-in for the OK-OM DX Contest (SSB),\non the plug-in's own scoring core:")
  foreach(tool okom-score okom-samplegen okom-check okom-contestgen okom-robot)
    if(NOT TARGET ${tool})
      continue()
    endif()
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # The compilers' names in .comment are of no use in a package (lintian:
    # binary-has-unneeded-section); strip leaves them, so they go here.
    install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${tool}\" RESULT_VARIABLE failed)
                  if(failed)
                    message(FATAL_ERROR \"objcopy could not remove .comment from ${tool}\")
                  endif()")
    set(summary "${STATS_TOOL_SUMMARY_${tool}}")
    if(NOT summary)
      set(summary "a tool of the OK-OM DX Contest (SSB) statistics")
    endif()
    stats_wrap_description_line("${tool}: ${summary}" line)
    string(APPEND description "\n${line}")
    set(page ${CMAKE_BINARY_DIR}/man/${tool}.1)
    # The page from the tool's own --help, so it never tells other options.
    add_custom_command(OUTPUT ${page}.gz
      COMMAND ${CMAKE_SOURCE_DIR}/scripts/man-page.sh $<TARGET_FILE:${tool}> ${PROJECT_VERSION} ${summary} ${page}.gz
      DEPENDS ${tool} ${CMAKE_SOURCE_DIR}/scripts/man-page.sh ${CMAKE_SOURCE_DIR}/CHANGELOG.md
      COMMENT "Writing the man page of ${tool}"
      VERBATIM)
    list(APPEND pages ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
  if(STATS_HELP2MAN)
    add_custom_target(man_pages ALL DEPENDS ${pages})
  else()
    message(STATUS "help2man not found: no man pages (scripts/install-deps.sh installs it)")
  endif()
  # The package's description names the tools it holds.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "${description}\nCountries come from the cty.dat of hamradio-files. MIT License.")
  include(CPack)
endfunction()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME okom-tools)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Stats developers <stats@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "OK-OM DX Contest (SSB) log scoring tools")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS hamradio-files)
# libc, libstdc++ and okom-robot's libsodium, libsqlite3, libzip and
# cpp-httplib as dpkg-shlibdeps finds them in the programs (SQLiteCpp is
# linked in whole).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${STATS_DIST_DIR})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/cpack)

# Debian's change log of a native package, from CHANGELOG.md.
set(STATS_DEBIAN_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${STATS_DEBIAN_CHANGELOG}
  COMMAND ${CMAKE_SOURCE_DIR}/packaging/debian-changelog.sh ${CMAKE_SOURCE_DIR}/CHANGELOG.md ${PROJECT_VERSION}
          "${CPACK_PACKAGE_CONTACT}" ${STATS_DEBIAN_CHANGELOG}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/debian-changelog.sh ${CMAKE_SOURCE_DIR}/CHANGELOG.md
  COMMENT "Writing the package's Debian change log"
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${STATS_DEBIAN_CHANGELOG})
install(FILES ${STATS_DEBIAN_CHANGELOG} DESTINATION ${STATS_DOC_DIR})

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL stats_install_tools)
