# SPDX-License-Identifier: MIT

# Puts the page's static files beside the program's JavaScript and
# WebAssembly in DIST, and writes the service worker that keeps them all,
# with a cache named after their contents. Run as cmake -P with DIST,
# SOURCE (this folder), STYLESHEETS (the backend's, then the page's own:
# one file for the page to load, PROGRAM.css), FILES (the other files to
# copy and keep), UNKEPT (files to copy that the page itself never loads, such
# as the icon a phone puts on its home screen) and PROGRAM (the program's
# base name); lists separated by |.
string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" unkept "${UNKEPT}")
foreach(file IN LISTS unkept)
  get_filename_component(name ${file} NAME)
  file(COPY_FILE ${file} ${DIST}/${name} ONLY_IF_DIFFERENT)
endforeach()
string(REPLACE "|" ";" stylesheets "${STYLESHEETS}")
list(APPEND files
  ${SOURCE}/Nextyear.html ${SOURCE}/index.html
  ${SOURCE}/manifest.webmanifest)
set(kept ${PROGRAM}.js ${PROGRAM}.wasm ${PROGRAM}.css)

# The stylesheets' comments are for their readers: the page gets the rules
# alone, under the licence line.
set(style "")
foreach(stylesheet IN LISTS stylesheets)
  file(READ ${stylesheet} text)
  string(APPEND style "${text}")
endforeach()
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" style "${style}")
string(REGEX REPLACE "\n[ \t\n]*\n" "\n" style "${style}")
string(STRIP "${style}" style)
set(style "/* SPDX-License-Identifier: MIT */\n${style}\n")
file(CONFIGURE OUTPUT ${DIST}/${PROGRAM}.css CONTENT "${style}" @ONLY)
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME)
  if(name STREQUAL "mainicon.png")
    set(name MAINICON.png)
  endif()
  file(COPY_FILE ${file} ${DIST}/${name} ONLY_IF_DIFFERENT)
  list(APPEND kept ${name})
endforeach()

set(contents "")
foreach(name IN LISTS kept)
  file(SHA256 ${DIST}/${name} hash)
  string(APPEND contents "${name} ${hash}\n")
endforeach()
string(SHA256 hash "${contents}")
string(SUBSTRING ${hash} 0 16 hash)
set(cache_name "${PROGRAM}-${hash}")
list(TRANSFORM kept PREPEND "\"")
list(TRANSFORM kept APPEND "\"")
list(JOIN kept ", " files)
configure_file(${SOURCE}/service_worker.js.in ${DIST}/service_worker.js @ONLY)
