# SPDX-License-Identifier: MIT

# forms_embed_resource(TARGET NAME FILE): compiles FILE into TARGET, where
# forms::FindResource(NAME) finds it. TARGET should be an executable or an
# object library, so that the registration is linked in although nothing
# names it.
function(forms_embed_resource target name file)
  get_filename_component(file ${file} ABSOLUTE)
  file(READ ${file} bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
  string(MAKE_C_IDENTIFIER ${name} identifier)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/resource_${identifier}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT [[
#include "forms/resources.h"

namespace {

const char kData[] = {@bytes@ '\0'};
const forms::ResourceRegistration kRegistration(
    "@name@", std::string_view(kData, sizeof kData - 1));

}  // namespace
]] @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  target_sources(${target} PRIVATE ${source})
endfunction()
