# SPDX-License-Identifier: MIT

# The browser edition's tests: those that need no page run under node (the
# emulator that Emscripten's toolchain sets), the page's in Chromium.
# Emscripten's loader, under a node that has fetch, would fetch the
# WebAssembly by its file path and fail; without fetch it reads the file.
find_program(NEXTYEAR_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${NEXTYEAR_NODE} --no-experimental-fetch)

# What the page's tests in Chromium are told (forms/web/tests/browser.mjs).
set(NEXTYEAR_WEB_TEST_ENVIRONMENT
  NEXTYEAR_DIST=${PROJECT_BINARY_DIR}/dist
  NEXTYEAR_SERVE=${PROJECT_SOURCE_DIR}/web/serve.mjs
  NEXTYEAR_SCREENSHOTS=${PROJECT_BINARY_DIR}/screenshots
  NEXTYEAR_FORM=${PROJECT_SOURCE_DIR}/ui/form_next_year.json)

if(BUILD_TESTING)
  # GoogleTest builds here from Debian's sources, without threads, which a
  # page's WebAssembly does not have; find_package(GTest) finds it.
  include(FetchContent)
  set(BUILD_GMOCK OFF CACHE BOOL "Build GoogleTest's mocking library")
  set(INSTALL_GTEST OFF CACHE BOOL "Install GoogleTest with the project")
  set(gtest_disable_pthreads ON CACHE BOOL "Build GoogleTest without threads")
  FetchContent_Declare(GTest SOURCE_DIR /usr/src/googletest OVERRIDE_FIND_PACKAGE)
  FetchContent_MakeAvailable(GTest)
  set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
endif()
