# Reads the README's table of allowed dependencies, the one place the arrows between the
# libraries are written. Sets, in the caller's scope:
#   LAYER_LIBRARIES       the libraries (the folders of sources), in the table's order
#   LAYER_USES_<library>  what that library may use: other libraries and outside libraries
# Cells are read word by word; a word that names neither a library of the table nor one of
# LAYER_OUTSIDE stops the reading, so a reworded table is never read as allowing nothing.

# The outside libraries the table may name, and how their headers are spelled: a regular
# expression for what goes between <> (which also catches a header of a part that is not
# installed here), and one header that every installation has. Every file in the folders that
# velloran_find_outside_headers finds counts as well, by whatever path an include names it.
set(LAYER_OUTSIDE Qt Hunspell libcurl xcb)
set(LAYER_OUTSIDE_PATTERN_Qt "^Q[A-Za-z0-9]*(/|$)")
set(LAYER_OUTSIDE_HEADER_Qt "QObject")
set(LAYER_OUTSIDE_PATTERN_Hunspell "^hunspell")
set(LAYER_OUTSIDE_HEADER_Hunspell "hunspell.hxx")
set(LAYER_OUTSIDE_PATTERN_libcurl "^curl/")
set(LAYER_OUTSIDE_HEADER_libcurl "curl/curl.h")
set(LAYER_OUTSIDE_PATTERN_xcb "^xcb/")
set(LAYER_OUTSIDE_HEADER_xcb "xcb/xcb.h")
# And how a link to each is spelled: a target's name, or the name of the library file or of the
# -l option, its folder left off (libQt6Widgets.so.6, Qt6::Widgets, libhunspell-1.7.so, -lcurl,
# libcurl-gnutls.so.4).
set(LAYER_OUTSIDE_LINK_PATTERN_Qt "^(Qt[0-9]*::|(lib)?Qt[0-9]*[A-Z])")
set(LAYER_OUTSIDE_LINK_PATTERN_Hunspell "^(lib)?hunspell")
set(LAYER_OUTSIDE_LINK_PATTERN_libcurl "^(lib)?curl([-.]|$)")
set(LAYER_OUTSIDE_LINK_PATTERN_xcb "^(lib)?xcb([-.]|$)")
# The headers of libcurl and xcb lie on the compiler's own search path, where no include root can
# hide them from a library: only the include check keeps them out, not the reach probes.
set(LAYER_OUTSIDE_ON_SYSTEM_PATH libcurl xcb)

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

# Finds, while the project is configured, the folders that hold each outside library's headers and
# writes them to file as LAYER_OUTSIDE_HEADERS_<name> (for the checks, which run as scripts).
# Every file under them is that library's header, however an include spells it: <qwidget.h>,
# <QtWidgets/QWidget>, <QtCore/qstring.h>, <hunspell.hxx>, <easy.h>. A folder that is one of the
# compiler's own include folders would claim every system header, so it stops the configuring.
function(velloran_find_outside_headers file)
  # Qt: its header tree and the include folders its targets hand out (the platform's
  # qplatformdefs.h lies outside the tree).
  set(Qt ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS})
  get_directory_property(imported DIRECTORY ${CMAKE_SOURCE_DIR} IMPORTED_TARGETS)
  foreach(target ${imported})
    if(target MATCHES "^Qt6::")
      get_target_property(folders ${target} INTERFACE_INCLUDE_DIRECTORIES)
      foreach(folder ${folders})
        if(folder AND NOT folder MATCHES "\\$<")
          list(APPEND Qt ${folder})
        endif()
      endforeach()
    endif()
  endforeach()
  find_path(VELLORAN_HUNSPELL_HEADERS hunspell.hxx HINTS ${HUNSPELL_INCLUDE_DIRS} PATH_SUFFIXES hunspell)
  set(Hunspell ${VELLORAN_HUNSPELL_HEADERS})
  find_path(VELLORAN_CURL_HEADERS curl/curl.h HINTS ${CURL_INCLUDE_DIRS})
  set(libcurl ${VELLORAN_CURL_HEADERS}/curl)
  find_path(VELLORAN_XCB_HEADERS xcb/xcb.h HINTS ${XCB_INCLUDE_DIRS})
  set(xcb ${VELLORAN_XCB_HEADERS}/xcb)

  set(content "# Generated by velloran_find_outside_headers: where each outside library's headers lie.\n")
  foreach(name ${LAYER_OUTSIDE})
    set(kept)
    foreach(folder ${${name}})
      get_filename_component(folder ${folder} REALPATH)
      if(NOT IS_DIRECTORY ${folder})
        continue()  # not installed here: its headers are known by their spelling alone
      endif()
      if(folder IN_LIST CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
        message(FATAL_ERROR "The headers of ${name} lie directly in ${folder}, among every system header: "
                            "the include check cannot tell them apart")
      endif()
      # A folder inside another adds nothing.
      set(inside FALSE)
      foreach(other ${${name}})
        get_filename_component(other ${other} REALPATH)
        string(FIND "${folder}" "${other}/" at)
        if(at EQUAL 0)
          set(inside TRUE)
        endif()
      endforeach()
      if(NOT inside)
        list(APPEND kept ${folder})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES kept)
    string(APPEND content "set(LAYER_OUTSIDE_HEADERS_${name} \"${kept}\")\n")
  endforeach()
  file(WRITE ${file}.new "${content}")
  file(COPY_FILE ${file}.new ${file} ONLY_IF_DIFFERENT)
endfunction()
