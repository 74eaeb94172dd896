# Reads the README's table of allowed dependencies, the one place the arrows between the
# libraries are written. Sets, in the caller's scope:
#   LAYER_LIBRARIES       the libraries (the folders of sources), in the table's order
#   LAYER_USES_<library>  what that library may use: other libraries and outside libraries
# Cells are read word by word; a word that names neither a library of the table nor one of
# LAYER_OUTSIDE stops the reading, so a reworded table is never read as allowing nothing.

# The outside libraries the table may name, and how their headers are spelled: a regular
# expression for what goes between <>, and one header that every installation has.
set(LAYER_OUTSIDE Qt Hunspell libcurl)
set(LAYER_OUTSIDE_PATTERN_Qt "^Q[A-Za-z0-9]*(/|$)")
set(LAYER_OUTSIDE_HEADER_Qt "QObject")
set(LAYER_OUTSIDE_PATTERN_Hunspell "^hunspell")
set(LAYER_OUTSIDE_HEADER_Hunspell "hunspell.hxx")
set(LAYER_OUTSIDE_PATTERN_libcurl "^curl/")
set(LAYER_OUTSIDE_HEADER_libcurl "curl/curl.h")
# libcurl's headers lie on the compiler's own search path, where no include root can hide them
# from a library: only the include check keeps them out, not the reach probes.
set(LAYER_OUTSIDE_ON_SYSTEM_PATH libcurl)

macro(velloran_read_layer_table readme sources)
  file(STRINGS ${readme} _rows REGEX "^[ \t]*\\|[ \t]*[a-z]+[ \t]*\\|[^|]*\\|[ \t]*$")
  set(LAYER_LIBRARIES)
  set(_words)
  foreach(_row ${_rows})
    string(REGEX MATCH "^[ \t]*\\|[ \t]*([a-z]+)[ \t]*\\|([^|]*)\\|" _ "${_row}")
    set(_library ${CMAKE_MATCH_1})
    if(_library STREQUAL "library")
      continue()  # the header row
    endif()
    string(REGEX REPLACE "[ \t,]+" ";" _cell "${CMAKE_MATCH_2}")
    list(REMOVE_ITEM _cell "" "and" "privately")
    list(APPEND LAYER_LIBRARIES ${_library})
    set(LAYER_USES_${_library} ${_cell})
    list(APPEND _words ${_cell})
  endforeach()
  if(NOT LAYER_LIBRARIES)
    message(FATAL_ERROR "${readme} has no table of allowed dependencies (| library | may use |)")
  endif()
  foreach(_word ${_words})
    if(NOT _word IN_LIST LAYER_LIBRARIES AND NOT _word IN_LIST LAYER_OUTSIDE)
      message(FATAL_ERROR "The table of allowed dependencies in ${readme} names \"${_word}\", "
                          "which is neither one of its libraries (${LAYER_LIBRARIES}) nor ${LAYER_OUTSIDE}")
    endif()
  endforeach()
  # One row per folder: a folder without a row would be checked against nothing.
  file(GLOB _folders LIST_DIRECTORIES true RELATIVE ${sources} ${sources}/*)
  foreach(_folder ${_folders})
    if(IS_DIRECTORY ${sources}/${_folder} AND NOT _folder IN_LIST LAYER_LIBRARIES)
      message(FATAL_ERROR "${sources}/${_folder} has no row in the table of allowed dependencies in ${readme}")
    endif()
  endforeach()
  foreach(_library ${LAYER_LIBRARIES})
    if(NOT IS_DIRECTORY ${sources}/${_library})
      message(FATAL_ERROR "The table of allowed dependencies in ${readme} has a row for ${_library}, "
                          "but ${sources} has no such folder")
    endif()
  endforeach()
endmacro()
