# The link check against links it must refuse and links it must let through:
#   cmake -DSOURCE_DIR=<project> -DWORK=<folder> -P LinkCheckCases.cmake
# Configures the project afresh in WORK with the links below added to its libraries once its own
# CMakeLists.txt has run (as a link added at its end would be), then runs CheckLinks.cmake on what
# that build links, and fails unless it fails, refusing every case for its reason and nothing
# that the table allows.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/RunCases.cmake)

# Targets the cases link through: an alias of an interface library that links Qt, and an
# imported library whose file is libcurl's.
set(setup [==[
add_library(layer_case_qt INTERFACE)
target_link_libraries(layer_case_qt INTERFACE Qt6::Gui)
add_library(layer_case::qt ALIAS layer_case_qt)
add_library(layer_case_curl UNKNOWN IMPORTED)
set_target_properties(layer_case_curl PROPERTIES IMPORTED_CONFIGURATIONS RELEASE
                      IMPORTED_LOCATION_RELEASE /opt/case/lib/libcurl.so.4)
]==])
# link added | what the check must say
set(refused [==[
target_link_libraries(velloran_game PRIVATE curl)                                    | velloran_game links curl: game may not use libcurl
target_link_libraries(velloran_game PRIVATE velloran_windows)                        | velloran_game links velloran_windows: game may not use windows
target_link_libraries(velloran_game PRIVATE $<$<BOOL:1>:hunspell-1.7>)               | velloran_game links hunspell-1.7: game may not use Hunspell
target_link_libraries(velloran_printing PUBLIC /usr/lib/x86_64-linux-gnu/libcurl.so.4) | velloran_printing links /usr/lib/x86_64-linux-gnu/libcurl.so.4: printing may not use libcurl
target_link_libraries(velloran_printing PRIVATE layer_case::qt)                      | velloran_printing links Qt6::Gui through layer_case::qt, layer_case_qt: printing may not use Qt
target_link_libraries(velloran_windows INTERFACE -lcurl)                             | velloran_windows links -lcurl: windows may not use libcurl
target_link_libraries(velloran_windows PRIVATE $<$<LINK_LANGUAGE:CXX>:Qt6Widgets>)  | velloran_windows links Qt6Widgets: windows may not use Qt
target_link_libraries(velloran_windows PRIVATE velloran_framework_private)           | velloran_windows links velloran_framework_private: the private headers of framework are for framework alone
target_link_options(velloran_shared PRIVATE -lhunspell-1.7)                          | velloran_shared links -lhunspell-1.7: shared may not use Hunspell
target_link_libraries(velloran_app PRIVATE layer_case_curl)                          | velloran_app links /opt/case/lib/libcurl.so.4 through layer_case_curl: app may not use libcurl
target_link_libraries(velloran_app PRIVATE Qt6::Widgets)                             | velloran_app links Qt6::Widgets: app may not use Qt
target_link_libraries(velloran_framework INTERFACE layer_case_curl)                  | velloran_framework links /opt/case/lib/libcurl.so.4 through layer_case_curl: framework uses libcurl privately, yet hands it on
]==])
# Links the table allows, which no refusal may name.
set(follow [==[
target_link_libraries(velloran_framework PRIVATE curl ${CMAKE_DL_LIBS})
target_link_options(velloran_framework PRIVATE -lcurl)
target_link_libraries(velloran_app PRIVATE velloran_game)
]==])

string(REPLACE "\n" ";" rows "${refused}")
set(commands "${setup}${follow}")
set(expected)
foreach(row ${rows})
  if(row MATCHES "^(.*[^ ]) *\\| (.*)$")
    string(APPEND commands "${CMAKE_MATCH_1}\n")
    list(APPEND expected "${CMAKE_MATCH_2}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/cases.cmake
  "# Included after project(): adds the cases' links once the project's own files have run.\n"
  "function(velloran_link_cases)\n${commands}endfunction()\n"
  "cmake_language(DEFER CALL velloran_link_cases)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK}/build -DVELLORAN_BENCH=OFF
                        -DCMAKE_PROJECT_INCLUDE=${WORK}/cases.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The project with the cases' links did not configure:\n${output}")
endif()
velloran_run_cases("link check" "${expected}"
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DLINKS=${WORK}/build/tests/layers/links.cmake
          -P ${CMAKE_CURRENT_LIST_DIR}/CheckLinks.cmake)
