# Test helpers shared by every folder.
enable_testing()

if(NOT WIN32 AND NOT EMSCRIPTEN)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# stats_add_gtest(NAME [FLOOR library] source...): a native GoogleTest
# binary over the core, or over one floor of it and those below, so that a
# floor's tests that reach up do not link.
function(stats_add_gtest name)
  if(WIN32 OR EMSCRIPTEN)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 test "" FLOOR "")
  add_executable(${name} ${test_UNPARSED_ARGUMENTS})
  if(test_FLOOR)
    target_link_libraries(${name} PRIVATE ${test_FLOOR} GTest::gtest GTest::gtest_main)
  else()
    target_link_libraries(${name} PRIVATE stats_core stats_native_module GTest::gtest GTest::gtest_main)
  endif()
  # Label gtest: make check runs these alone.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 120 LABELS gtest
                       WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
