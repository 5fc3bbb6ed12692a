# SPDX-License-Identifier: MIT

# Builds the browser edition with Debian's Emscripten: WebAssembly and the
# JavaScript that loads it, run by a browser (and, for the tests that need
# no page, by node).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Emscripten's optimizer runs under node at link time and needs Debian's
# acorn, in /usr/share/nodejs, where a node from another repository than
# Debian's does not look. The build sets the path itself, for CMake's own
# checks here and for every link.
set(ENV{NODE_PATH} /usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# C++ exceptions as WebAssembly's own: the layer catches what a handler
# throws, which Emscripten's default build would turn into an abort. Code
# is optimised across files as it is linked, since every byte is carried
# to the browser; MinSizeRel optimises for size before speed.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions -flto")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -flto")
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG" CACHE STRING
    "Flags for the MinSizeRel build: the smallest code")
