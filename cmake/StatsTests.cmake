# Test helpers shared by every folder.
enable_testing()

if(NOT WIN32 AND NOT EMSCRIPTEN)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# stats_add_gtest(NAME source...): a native GoogleTest binary over the core.
function(stats_add_gtest name)
  if(WIN32 OR EMSCRIPTEN)
    return()
  endif()
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE stats_core stats_native_module GTest::gtest GTest::gtest_main)
  # Label gtest: make check runs these alone.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 120 LABELS gtest
                       WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
