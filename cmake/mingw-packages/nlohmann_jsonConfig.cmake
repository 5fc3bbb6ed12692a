# SPDX-License-Identifier: MIT

# The host's nlohmann JSON headers for a cross build: only the nlohmann
# folder is put on the search path, through a link in the build tree, so
# that none of the host's C library headers can shadow the target's.
if(NOT TARGET nlohmann_json::nlohmann_json)
  set(nlohmann_include ${CMAKE_BINARY_DIR}/nlohmann_json_include)
  file(MAKE_DIRECTORY ${nlohmann_include})
  file(CREATE_LINK /usr/include/nlohmann ${nlohmann_include}/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${nlohmann_include})
endif()
set(nlohmann_json_FOUND TRUE)
