# Checks every #include of src/ against the README's table of allowed dependencies:
#   cmake -DSOURCE_DIR=<project> -P CheckIncludes.cmake
# Refused, each reported with its file:
#   - an include that climbs ("../") or starts at "./": it bypasses the include roots, which are
#     what keeps a library from reaching a folder it may not use;
#   - an include of a library's folder that the including library may not use, and one written
#     from no library's folder at all (every include of the program's own headers names one);
#   - an include of another library's private/ headers, and of private/ headers from a public one;
#   - a header of an outside library (Qt, Hunspell) where the table does not name it, and in a
#     public header even where it does: what the table names is used privately, so the headers
#     of the library that other libraries include stay free of it.
# Fails (exit status 1) when anything is refused.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/LayerTable.cmake)
set(sources ${SOURCE_DIR}/src)
velloran_read_layer_table(${SOURCE_DIR}/README.md ${sources})

set(refused)
macro(refuse file include reason)
  file(RELATIVE_PATH _shown ${SOURCE_DIR} ${file})
  list(APPEND refused "${_shown}: #include ${include}: ${reason}")
endmacro()

file(GLOB_RECURSE files LIST_DIRECTORIES false ${sources}/*)
foreach(file ${files})
  file(RELATIVE_PATH relative ${sources} ${file})
  string(REGEX MATCH "^([^/]+)/(private/)?[^/]+$" _ "${relative}")
  set(library ${CMAKE_MATCH_1})
  if(NOT library OR NOT library IN_LIST LAYER_LIBRARIES)
    list(APPEND refused "src/${relative}: belongs to no library (a file sits directly in a folder of src/ or its private/)")
    continue()
  endif()
  # Headers directly in a library's folder are what other libraries include.
  set(public FALSE)
  if(CMAKE_MATCH_2 STREQUAL "" AND relative MATCHES "\\.h(\\.in)?$")
    set(public TRUE)
  endif()

  list(JOIN LAYER_USES_${library} ", " uses)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]*)[\">]")
      refuse(${file} "${line}" "not a quoted or bracketed file name, which this check cannot follow")
      continue()
    endif()
    set(quoted ${CMAKE_MATCH_1})
    set(path ${CMAKE_MATCH_2})
    if(quoted STREQUAL "\"")
      set(shown "\"${path}\"")
    else()
      set(shown "<${path}>")
    endif()
    string(REPLACE "/" ";" parts "${path}")
    list(GET parts 0 first)

    if(path MATCHES "(^|/)\\.\\.?(/|$)")
      refuse(${file} ${shown} "climbs out of its folder, past the include roots (write it from a library's folder, as \"game/Window1.h\")")
      continue()
    endif()

    if(first IN_LIST LAYER_LIBRARIES)
      list(LENGTH parts depth)
      if(NOT first STREQUAL library AND NOT first IN_LIST LAYER_USES_${library})
        refuse(${file} ${shown} "${library} may not use ${first} (it may use: ${uses})")
      elseif(depth GREATER 2 AND path MATCHES "^[^/]+/private/")
        if(NOT first STREQUAL library)
          refuse(${file} ${shown} "the private headers of ${first} are for ${first} alone")
        elseif(public)
          refuse(${file} ${shown} "a public header includes a private one, which the libraries that include it cannot reach")
        endif()
      endif()
      continue()
    endif()

    set(outside)
    foreach(name ${LAYER_OUTSIDE})
      if(path MATCHES "${LAYER_OUTSIDE_PATTERN_${name}}")
        set(outside ${name})
      endif()
    endforeach()
    if(outside)
      if(NOT outside IN_LIST LAYER_USES_${library})
        refuse(${file} ${shown} "${library} may not use ${outside}")
      elseif(public)
        refuse(${file} ${shown} "${library} uses ${outside} privately, so not in a public header (move the header to src/${library}/private)")
      endif()
    elseif(quoted STREQUAL "\"")
      refuse(${file} ${shown} "names no library's folder (write it from the folder, as \"${library}/${path}\")")
    endif()
  endforeach()
endforeach()

if(refused)
  list(LENGTH refused count)
  list(JOIN refused "\n  " shown)
  message("Includes that break the layers (the table of allowed dependencies is in README.md):\n  ${shown}")
  message(FATAL_ERROR "${count} include(s) refused")
endif()
list(LENGTH files count)
message("The includes of ${count} files follow the table of allowed dependencies.")
