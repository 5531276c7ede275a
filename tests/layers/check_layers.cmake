# The floors of the portable core, and the tools' libraries above it,
# include only what stands below them, and no Windows header: the Win32
# code adapts the core, never the other way, and no floor reaches up to a
# tool.
#   cmake -DSOURCE_DIR=<tree> -P check_layers.cmake
# Prints every include that breaks the rule and fails when there is one.

# The folders each portable floor may include with "folder/file.h". A file
# of the Win32 parts (cabrillo/win32/, plugin/win32/) is not checked.
# resources/ holds the dialogs' control numbers, which the code of the
# dialogs' fields shares with the templates.
set(may_include_resources resources)
set(may_include_base base)
set(may_include_log base log)
set(may_include_scoring base log scoring)
set(may_include_cabrillo base log cabrillo resources)
set(may_include_live base log live resources)
set(may_include_plugin base log scoring cabrillo live resources plugin)
# The tools' libraries: the readers on base/ alone; the reports on the
# core's walk, never the session; the cross-check on the readers; the
# replay, which drives the session as the host would (host/ gives it the
# test host's script fields).
set(may_include_readers base readers)
set(may_include_reports base log scoring live reports)
set(may_include_crosscheck base log readers crosscheck)
set(may_include_replay base log scoring cabrillo live plugin readers reports host replay)
set(layers resources base log scoring cabrillo live plugin readers reports crosscheck replay)

# System headers of Windows and of its C runtime alone.
set(windows_headers
    "windows|windef|winbase|winuser|wingdi|winnt|winerror|winreg|winver|winsock2?|ws2tcpip|wininet|winhttp"
    "|ole2|oleauto|olectl|objbase|objidl|oaidl|ocidl|unknwn|combaseapi|comdef|atlbase|exdisp|mshtml"
    "|commctrl|commdlg|shellapi|shlobj|shlwapi|psapi|tlhelp32|dbghelp|tchar|mmsystem|richedit|uxtheme|dwmapi"
    "|io|direct|process|conio|malloc")
string(CONCAT windows_headers ${windows_headers})

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<tree> -P check_layers.cmake")
endif()

set(faults 0)
foreach(layer ${layers})
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp
       ${SOURCE_DIR}/${layer}/*.h.in)
  foreach(file ${files})
    if(file MATCHES "^[^/]+/win32/")
      continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
      set(fault "")
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(target ${CMAKE_MATCH_1})
        # A name without a folder is a file beside this one.
        if(target MATCHES "^([^/]+)/")
          list(FIND may_include_${layer} ${CMAKE_MATCH_1} allowed)
          if(allowed EQUAL -1)
            set(fault "${layer}/ may not include ${CMAKE_MATCH_1}/")
          endif()
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
        string(TOLOWER "${CMAKE_MATCH_1}" header)
        if(header MATCHES "^(${windows_headers})\\.h$")
          set(fault "is a Windows header")
        endif()
      endif()
      if(fault)
        string(STRIP "${line}" line)
        message("${file}: ${line}: ${fault}")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) break the layers")
endif()
message("layers hold")
