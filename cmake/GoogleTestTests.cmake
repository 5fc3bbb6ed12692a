# SPDX-License-Identifier: MIT

include(GoogleTest)

# nextyear_add_gtest_tests(TARGET): registers the tests of a GoogleTest
# program. On Linux each case is a test of its own. Under Wine the program is
# one test in each locale (see nextyear_add_wine_test): listing its cases
# would run it while CTest reads the tests, before the Wine fixture has
# started the server that every Windows program is to share.
function(nextyear_add_gtest_tests target)
  if(WIN32)
    nextyear_add_wine_test(${target} COMMAND ${target})
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
