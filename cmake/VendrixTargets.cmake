# Helpers that declare the project's libraries, tests and benchmarks.
#
# Logic libraries (src/<area>) must stay free of QtWidgets so that every workflow
# runs headless; only the <area>_ui libraries may link it. vendrix_check_logic_libraries()
# walks each logic library's links at the end of configuration and stops the build
# when QtWidgets is reached, directly or through another library.

set_property(GLOBAL PROPERTY VENDRIX_LOGIC_LIBRARIES "")

# vendrix_library(<name> SOURCES ... [DEPS ...])
function(vendrix_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  vendrix_precompile(${name} LOGIC)
  set_property(GLOBAL APPEND PROPERTY VENDRIX_LOGIC_LIBRARIES ${name})
endfunction()

# vendrix_ui_library(<name> SOURCES ... [DEPS ...]): forms and dialogs of one area.
function(vendrix_ui_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_DEPS})
  vendrix_precompile(${name} UI)
endfunction()

function(_vendrix_links_widgets target out visited)
  if(NOT TARGET ${target})
    set(${out} FALSE PARENT_SCOPE)
    return()
  endif()
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  if(target STREQUAL "Qt6::Widgets" OR target STREQUAL "Qt::Widgets")
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  list(FIND visited ${target} seen)
  if(NOT seen EQUAL -1)
    set(${out} FALSE PARENT_SCOPE)
    return()
  endif()
  list(APPEND visited ${target})
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
  if(iface)
    list(APPEND links ${iface})
  endif()
  foreach(dep IN LISTS links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
    if(dep MATCHES "Qt6?::Widgets")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${dep})
      _vendrix_links_widgets(${dep} found "${visited}")
      if(found)
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

function(vendrix_check_logic_libraries)
  get_property(libs GLOBAL PROPERTY VENDRIX_LOGIC_LIBRARIES)
  foreach(lib IN LISTS libs)
    _vendrix_links_widgets(${lib} found "")
    if(found)
      message(FATAL_ERROR "Logic library '${lib}' links QtWidgets. Only the <area>_ui libraries may; "
                          "move the widget code to src/<area>/ui/.")
    endif()
  endforeach()
endfunction()

# vendrix_area(<area> [DEPS ...]): the library vendrix_<area> from src/<area>/*.cpp and
# src/<area>/procedures/*.cpp, and vendrix_<area>_ui from src/<area>/ui/*.cpp when
# that folder has sources. Call it from src/<area>/CMakeLists.txt.
function(vendrix_area area)
  cmake_parse_arguments(ARG "" "" "DEPS;UI_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp"
                                      "${CMAKE_CURRENT_SOURCE_DIR}/procedures/*.cpp")
  vendrix_library(vendrix_${area} SOURCES ${sources} DEPS ${ARG_DEPS})
  file(GLOB ui_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp")
  if(ui_sources)
    vendrix_ui_library(vendrix_${area}_ui SOURCES ${ui_sources} DEPS vendrix_${area} ${ARG_UI_DEPS})
  endif()
endfunction()

# vendrix_area_tests(<area> DEPS ...): tests/<area>/*Test.cpp become <area>_tests;
# files named *DbTest.cpp become <area>_db_tests, which the test script runs on both
# engines.
function(vendrix_area_tests area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB all CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp")
  set(unit ${all})
  list(FILTER unit EXCLUDE REGEX "DbTest\\.cpp$")
  set(db ${all})
  list(FILTER db INCLUDE REGEX "DbTest\\.cpp$")
  if(unit)
    vendrix_test(${area}_tests SOURCES ${unit} DEPS ${ARG_DEPS})
  endif()
  if(db)
    vendrix_test(${area}_db_tests DATABASE SOURCES ${db} DEPS ${ARG_DEPS})
  endif()
endfunction()

# vendrix_test(<name> SOURCES ... DEPS ... [DATABASE] [SLOW])
# DATABASE marks the test's cases with the label "db": the test script runs them
# again against a throw-away PostgreSQL cluster. SLOW adds the label "slow" (cases
# that take seconds each), which `ctest -LE slow` leaves out while iterating.
function(vendrix_test name)
  cmake_parse_arguments(ARG "DATABASE;SLOW" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} vendrix_test_support GTest::gtest GTest::gmock)
  vendrix_precompile(${name} TEST)
  set(labels unit)
  if(ARG_DATABASE)
    set(labels db)
  endif()
  if(ARG_SLOW)
    list(APPEND labels slow)
  endif()
  vendrix_discover_tests(${name} LABELS ${labels})
endfunction()

# vendrix_discover_tests(<program> LABELS ...): the cases of a test program, run
# offscreen. Test programs with a main of their own call it instead of vendrix_test.
function(vendrix_discover_tests name)
  cmake_parse_arguments(ARG "" "" "LABELS" ${ARGN})
  set_property(TARGET ${name} PROPERTY VENDRIX_TEST_LABELS "${ARG_LABELS}")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# vendrix_slow_cases(<program> <regex> ...): the cases of the program whose names
# match one of the patterns (and take seconds each) get the label "slow" as well,
# so that `ctest -LE slow` leaves them out while iterating. The labels are set when
# ctest reads the discovered cases.
function(vendrix_slow_cases name)
  get_property(labels TARGET ${name} PROPERTY VENDRIX_TEST_LABELS)
  list(APPEND labels slow)
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}_slow.cmake")
  set(patterns "")
  foreach(pattern IN LISTS ARGN)
    string(APPEND patterns " \"${pattern}\"")
  endforeach()
  file(WRITE "${script}"
    "foreach(test IN LISTS ${name}_TESTS)\n"
    "  foreach(pattern IN ITEMS${patterns})\n"
    "    if(test MATCHES \"\${pattern}\")\n"
    "      set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${labels}\")\n"
    "    endif()\n"
    "  endforeach()\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()

# vendrix_bench(<name> SOURCES ... DEPS ...)
function(vendrix_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  vendrix_precompile(${name} LOGIC)
endfunction()
