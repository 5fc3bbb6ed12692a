# SPDX-License-Identifier: MIT

# Run by CPack between installing into its staging folder and making the
# packages: every folder there gets mode 755, as Debian's packages have,
# whatever umask the builder works under. A umask of 027 or 077 would
# otherwise give other bytes and folders that other users cannot read.
file(GLOB_RECURSE folders LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY ${folder})
    file(CHMOD ${folder} DIRECTORY_PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
         WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
