# SPDX-License-Identifier: MIT

# Makes the same sources give the same bytes wherever and whenever they are
# built, so that anyone can check a released artefact against a build of
# their own. Every artefact that carries a time carries the sources' time,
# NEXTYEAR_SOURCE_DATE_EPOCH (seconds since 1970), chosen as Debian's
# reproducible builds do:
#
# - SOURCE_DATE_EPOCH from the environment, where it is set;
# - otherwise, in a git checkout, the time of the commit checked out;
# - otherwise (an unpacked source archive) the time of the latest entry in
#   desktop/changelog, which every release updates.

# nextyear_source_date_epoch(OUT): sets OUT to the sources' time, chosen as
# above; stops the configuration when it is not a whole number of seconds.
function(nextyear_source_date_epoch out)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch $ENV{SOURCE_DATE_EPOCH})
  else()
    find_program(NEXTYEAR_GIT git)
    set(top_level "")
    if(NEXTYEAR_GIT)
      execute_process(COMMAND ${NEXTYEAR_GIT} rev-parse --show-toplevel
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        RESULT_VARIABLE git_failed ERROR_VARIABLE git_error
        OUTPUT_VARIABLE top_level OUTPUT_STRIP_TRAILING_WHITESPACE)
      # A checkout that git refuses to read (one owned by another user, say)
      # would otherwise pass for an unpacked archive and take another time.
      if(git_failed AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
        message(FATAL_ERROR
          "git cannot read this checkout, so the sources' time is unknown; "
          "let git read it or set SOURCE_DATE_EPOCH:\n${git_error}")
      endif()
    endif()
    # Sources unpacked inside some other repository are not its checkout.
    file(REAL_PATH ${PROJECT_SOURCE_DIR} source_dir)
    if(top_level AND top_level STREQUAL source_dir)
      execute_process(COMMAND ${NEXTYEAR_GIT} log -1 --format=%ct
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
      # A commit or a checkout moves HEAD and appends to its log; the
      # configuration then runs again and takes the new commit's time.
      execute_process(COMMAND ${NEXTYEAR_GIT} rev-parse --path-format=absolute
                              --git-path logs/HEAD
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(EXISTS ${head_log})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_log})
      endif()
    else()
      set(changelog ${PROJECT_SOURCE_DIR}/desktop/changelog)
      file(STRINGS ${changelog} trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
      string(REGEX REPLACE "^ -- .*>  " "" date "${trailer}")
      execute_process(COMMAND date --utc --date=${date} +%s
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
    endif()
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR
      "The sources' time is not a whole number of seconds since 1970: '${epoch}'")
  endif()
  set(${out} ${epoch} PARENT_SCOPE)
endfunction()
nextyear_source_date_epoch(NEXTYEAR_SOURCE_DATE_EPOCH)
message(STATUS "The sources' time (SOURCE_DATE_EPOCH): ${NEXTYEAR_SOURCE_DATE_EPOCH}")

# The folders of the sources and of the build stay out of the objects (debug
# information and __FILE__), and with them out of the GNU build id that is
# a hash of it all. The build folder, usually inside the source folder,
# comes last: the compiler tries the last mapping first. A debugger started
# in the source folder finds the sources by these relative names. (Qt's
# moc names headers by their path relative to the build folder, so a build
# folder outside the sources gives the same bytes only at the same place
# relative to them; the presets' folders are always build/<preset>.)
add_compile_options(
  $<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>
  $<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>)

# A Windows linker writes the link's time into the executable's header
# unless told not to.
if(WIN32)
  add_link_options(LINKER:--no-insert-timestamp)
endif()

# The Debian package's files and its archives carry the sources' time: the
# DEB generator takes it from SOURCE_DATE_EPOCH when it makes the package.
# The folders it installs get the usual permissions, not the builder's umask
# (which still narrows those that the installation creates: the script run
# before the package is made widens them again).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/ReproducibleFolders.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackSourceDateEpoch.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} @NEXTYEAR_SOURCE_DATE_EPOCH@)
endif()
]] @ONLY)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/ReproduciblePackage.cmake)
