# Checks every #include of src/ against the README's table of allowed dependencies:
#   cmake -DSOURCE_DIR=<project> -DOUTSIDE_HEADERS=<file> -P CheckIncludes.cmake
# OUTSIDE_HEADERS is written when the project is configured (velloran_find_outside_headers): the
# folders of Qt's, Hunspell's and libcurl's headers.
# Refused, each reported with its file:
#   - an include that climbs ("../"), starts at "./" or is an absolute path: it bypasses the
#     include roots, which are what keeps a library from reaching a folder it may not use;
#   - an include of a library's folder that the including library may not use, and one written
#     from no library's folder at all (every include of the program's own headers names one);
#   - an include of another library's private/ headers, and of private/ headers from a public one;
#   - a header of an outside library (Qt, Hunspell, libcurl) where the table does not name it,
#     and in a public header even where it does: what the table names is used privately, so the
#     headers of the library that other libraries include stay free of it. A header is the
#     library's when its spelling says so (<QWidget>, <curl/curl.h>) or when the path names a
#     file in one of the library's header folders, however it is written: <qwidget.h>,
#     <QtWidgets/QWidget>, <QtCore/qstring.h>, "qstring.h", <hunspell.hxx>, <easy.h>.
# Directives are read as the preprocessor reads them: "#include", "#import" and "%:include", with
# blanks and /* */ comments around the "#", and lines joined where they end in a backslash.
# Fails (exit status 1) when anything is refused.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/LayerTable.cmake)
set(sources ${SOURCE_DIR}/src)
velloran_read_layer_table(${SOURCE_DIR}/README.md ${sources})
if(NOT EXISTS "${OUTSIDE_HEADERS}")
  message(FATAL_ERROR "Give -DOUTSIDE_HEADERS=<file>, written when the project is configured")
endif()
include(${OUTSIDE_HEADERS})
# Each outside library's header files, as one string ";<path>;<path>;" to look paths up in.
foreach(name ${LAYER_OUTSIDE})
  set(files)
  foreach(folder ${LAYER_OUTSIDE_HEADERS_${name}})
    file(GLOB_RECURSE found LIST_DIRECTORIES false ${folder}/*)
    list(APPEND files ${found})
  endforeach()
  set(headers_${name} ";${files};")
endforeach()

# The outside library whose header the (relative) path names, or nothing.
function(outside_library_of path out)
  string(REGEX REPLACE "/+" "/" path "${path}")
  set(library)
  foreach(name ${LAYER_OUTSIDE})
    string(FIND "${headers_${name}}" "/${path};" at)
    if(path MATCHES "${LAYER_OUTSIDE_PATTERN_${name}}" OR at GREATER -1)
      set(library ${name})
    endif()
  endforeach()
  set(${out} ${library} PARENT_SCOPE)
endfunction()

# What the preprocessor reads as an include directive: blanks or /* */ comments, "#" or its
# digraph "%:", more of them, then "include" or GCC's "#import" ("include_next" is refused
# below, as a name this check cannot follow).
set(blank "([ \t]|/\\*[^\n]*\\*/)*")
set(directive "${blank}(#|%:)${blank}(include|import)")

set(refused)
macro(refuse file include reason)
  file(RELATIVE_PATH _shown ${SOURCE_DIR} ${file})
  list(APPEND refused "${_shown}: ${include}: ${reason}")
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
  # Continued lines joined, semicolons (which would split the list) made harmless.
  file(READ ${file} text)
  string(REPLACE "\\\r\n" "" text "${text}")
  string(REPLACE "\\\n" "" text "${text}")
  string(REPLACE ";" "," text "${text}")
  string(REGEX MATCHALL "(^|\n)${directive}[^\n]*" lines "${text}")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    if(NOT line MATCHES "^${directive}${blank}([\"<])([^\">]*)[\">]")
      refuse(${file} "${line}" "not a quoted or bracketed file name, which this check cannot follow")
      continue()
    endif()
    set(keyword ${CMAKE_MATCH_4})
    set(quoted ${CMAKE_MATCH_6})
    set(path ${CMAKE_MATCH_7})
    if(quoted STREQUAL "\"")
      set(shown "#${keyword} \"${path}\"")
    else()
      set(shown "#${keyword} <${path}>")
    endif()
    string(REPLACE "/" ";" parts "${path}")
    list(GET parts 0 first)

    if(path MATCHES "(^|/)\\.\\.?(/|$)")
      refuse(${file} "${shown}" "climbs out of its folder, past the include roots (write it from a library's folder, as \"game/Window1.h\")")
      continue()
    endif()
    if(path MATCHES "^/")
      refuse(${file} "${shown}" "an absolute path goes past the include roots (write it from a library's folder, as \"game/Window1.h\")")
      continue()
    endif()

    if(first IN_LIST LAYER_LIBRARIES)
      list(LENGTH parts depth)
      if(NOT first STREQUAL library AND NOT first IN_LIST LAYER_USES_${library})
        refuse(${file} "${shown}" "${library} may not use ${first} (it may use: ${uses})")
      elseif(depth GREATER 2 AND path MATCHES "^[^/]+/private/")
        if(NOT first STREQUAL library)
          refuse(${file} "${shown}" "the private headers of ${first} are for ${first} alone")
        elseif(public)
          refuse(${file} "${shown}" "a public header includes a private one, which the libraries that include it cannot reach")
        endif()
      endif()
      continue()
    endif()

    outside_library_of("${path}" outside)
    if(outside)
      if(NOT outside IN_LIST LAYER_USES_${library})
        refuse(${file} "${shown}" "${library} may not use ${outside}")
      elseif(public)
        refuse(${file} "${shown}" "${library} uses ${outside} privately, so not in a public header (move the header to src/${library}/private)")
      endif()
    elseif(quoted STREQUAL "\"")
      refuse(${file} "${shown}" "names no library's folder (write it from the folder, as \"${library}/${path}\")")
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
