# SPDX-License-Identifier: MIT

# Run by CPack once it has made the packages (CPACK_PACKAGE_FILES): the DEB
# generator gives the members of a package's outer archive the builder's
# umask; this writes into their headers what dpkg-deb writes, the same
# for every builder: mode 644, owner and group 0, the sources' time.
find_program(STRIP_NONDETERMINISM strip-nondeterminism)
if(NOT STRIP_NONDETERMINISM)
  message(FATAL_ERROR
    "Making the package needs strip-nondeterminism (Debian package strip-nondeterminism)")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND ${STRIP_NONDETERMINISM} --normalizers +ar --type ar
                          --timestamp $ENV{SOURCE_DATE_EPOCH} ${package}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
