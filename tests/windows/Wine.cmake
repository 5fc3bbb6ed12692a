# SPDX-License-Identifier: MIT

# The Windows build runs its programs under Wine: CTest starts each through
# tests/windows/run.sh, in a Wine prefix of this build tree's own. The tests
# that need Wine share one wineserver, started before the first of them and
# ended after the last (the fixture "wine").
set(NEXTYEAR_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${PROJECT_SOURCE_DIR}/tests/windows/run.sh ${NEXTYEAR_WINE_PREFIX})

if(BUILD_TESTING)
  # Debian ships GoogleTest for Windows as sources only; they build here,
  # and find_package(GTest) finds them.
  include(FetchContent)
  set(BUILD_GMOCK OFF CACHE BOOL "Build GoogleTest's mocking library")
  set(INSTALL_GTEST OFF CACHE BOOL "Install GoogleTest with the project")
  FetchContent_Declare(GTest SOURCE_DIR /usr/src/googletest OVERRIDE_FIND_PACKAGE)
  FetchContent_MakeAvailable(GTest)
  set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)

  add_test(NAME wine.start
           COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/server.sh start ${NEXTYEAR_WINE_PREFIX})
  set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
  add_test(NAME wine.stop
           COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/server.sh stop ${NEXTYEAR_WINE_PREFIX})
  set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)
endif()

# nextyear_add_wine_test(NAME [DESKTOP] COMMAND COMMAND...): adds a test that
# runs under Wine twice: as NAME in a plain UTF-8 locale, and as NAME.ja_JP in
# the Japanese one, where Wine takes code page 932 as a Japanese Windows
# does. Each run has the code page it expects in NEXTYEAR_WINE_CODE_PAGE.
# DESKTOP: the test shows windows, which Wine's one desktop takes one test at
# a time.
function(nextyear_add_wine_test name)
  cmake_parse_arguments(PARSE_ARGV 1 WINE_TEST "DESKTOP" "" "COMMAND")
  foreach(pass IN ITEMS "C;1252;" "ja_JP;932;.ja_JP")
    list(GET pass 0 locale)
    list(GET pass 1 code_page)
    list(GET pass 2 suffix)
    set(test ${name}${suffix})
    add_test(NAME ${test} COMMAND ${WINE_TEST_COMMAND})
    set_tests_properties(${test} PROPERTIES
      FIXTURES_REQUIRED wine
      ENVIRONMENT "LANG=${locale}.UTF-8;LC_ALL=${locale}.UTF-8;NEXTYEAR_WINE_CODE_PAGE=${code_page}"
      TIMEOUT 120)
    if(WINE_TEST_DESKTOP)
      set_tests_properties(${test} PROPERTIES RESOURCE_LOCK wine_desktop)
    endif()
  endforeach()
endfunction()
