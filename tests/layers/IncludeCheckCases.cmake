# The include check against includes it must refuse and includes it must let through:
#   cmake -DSOURCE_DIR=<project> -DOUTSIDE_HEADERS=<file> -DWORK=<folder> -P IncludeCheckCases.cmake
# Writes a tree of sources into WORK, beside a copy of the README's table, one file per case, runs
# CheckIncludes.cmake on it and fails unless it fails, refusing every case for its reason and no
# line of the files that follow the table.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/LayerTable.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/RunCases.cmake)

# file | directive as written (@NL@: a line break) | why it is refused
set(refused [==[
src/game/LowerCase.cpp       | #include <qwidget.h>                     | game may not use Qt
src/game/ModuleCamel.cpp     | #include <QtWidgets/QWidget>             | game may not use Qt
src/game/ModuleLower.cpp     | #include <QtCore/qstring.h>              | game may not use Qt
src/game/DoubleSlash.cpp     | #include <QtCore//qstring.h>             | game may not use Qt
src/game/Quoted.cpp          | #include "qstring.h"                     | game may not use Qt
src/shared/ModuleHeader.cpp  | #include <QtGui>                         | shared may not use Qt
src/app/PlatformDefs.cpp     | #include <qplatformdefs.h>               | app may not use Qt
src/app/NotInstalled.cpp     | #include <QtCharts/QChart>               | app may not use Qt
src/printing/Curl.cpp        | #include <curl/curl.h>                   | printing may not use libcurl
src/printing/CurlBare.cpp    | #include <easy.h>                        | printing may not use libcurl
src/windows/Hunspell.cpp     | #include <hunspell/hunspell.hxx>         | windows may not use Hunspell
src/windows/HunspellBare.cpp | #include <hunspell.hxx>                  | windows may not use Hunspell
src/game/Import.cpp          | #import <qwidget.h>                      | game may not use Qt
src/game/Digraph.cpp         | %:include <qwidget.h>                    | game may not use Qt
src/game/Commented.cpp       | /* a */ # /* b */ include <qwidget.h>    | game may not use Qt
src/game/Continued.cpp       | #\@NL@include <curl/\@NL@curl.h>         | game may not use libcurl
src/game/Absolute.cpp        | #include </usr/include/stdio.h>          | an absolute path goes past the include roots
src/game/Next.cpp            | #include_next <qwidget.h>                | not a quoted or bracketed file name
src/game/Macro.cpp           | #include CURL_HEADER                     | not a quoted or bracketed file name
src/game/Climbs.cpp          | #include "../app/App.h"                  | climbs out of its folder
src/game/Arrow.cpp           | #include "app/App.h"                     | game may not use app
src/game/OthersPrivate.cpp   | #include "framework/private/QtConvert.h" | the private headers of framework are for framework alone
src/game/NoFolder.cpp        | #include "Window1.h"                     | names no library's folder
src/framework/QtPublic.h     | #include <qstring.h>                     | framework uses Qt privately, so not in a public header
src/framework/CurlPublic.h   | #include <curl/curl.h>                   | framework uses libcurl privately, so not in a public header
]==])
# Includes that follow the table.
set(follow [==[
src/framework/private/Follows.h | #include <qwidget.h>@NL@#include <QtCore/qstring.h>@NL@#include <curl/curl.h>@NL@#include <hunspell.hxx>
src/framework/Follows.cpp       | #include <QWidget>@NL@#include "framework/private/QtConvert.h"@NL@#include <easy.h>
src/game/Follows.cpp            | #include <queue>@NL@#include <quadmath.h>@NL@#include <cstring>@NL@#include "framework/Window.h"@NL@#include "shared/Build.h"@NL@// #include is a word here, <qwidget.h> too
]==])

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${SOURCE_DIR}/README.md ${WORK}/README.md)
velloran_read_layer_table(${WORK}/README.md ${SOURCE_DIR}/src)
foreach(library ${LAYER_LIBRARIES})
  file(MAKE_DIRECTORY ${WORK}/src/${library}/private)
endforeach()
string(REPLACE "\n" ";" rows "${refused}\n${follow}")
foreach(row ${rows})
  string(REGEX MATCH "^([^ |]+) *\\| +(.*)$" _ "${row}")
  if(NOT CMAKE_MATCH_1)
    continue()
  endif()
  set(file ${CMAKE_MATCH_1})
  set(text ${CMAKE_MATCH_2})
  if(NOT file MATCHES "/Follows")  # a refused case: its reason's column goes
    string(REGEX REPLACE " *\\|.*$" "" text "${text}")
  endif()
  string(REPLACE "@NL@" "\n" text "${text}")
  file(APPEND ${WORK}/${file} "${text}\n")
endforeach()

# Each case's line names its file and says why.
set(cases)
string(REPLACE "\n" ";" rows "${refused}")
foreach(row ${rows})
  if(row MATCHES "^([^ |]+) *\\|.*\\| *(.*[^ ]) *$")
    list(APPEND cases "${CMAKE_MATCH_1}: |: ${CMAKE_MATCH_2}")
  endif()
endforeach()
velloran_run_cases("include check" "${cases}"
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK} -DOUTSIDE_HEADERS=${OUTSIDE_HEADERS}
          -P ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)
