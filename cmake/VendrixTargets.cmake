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

# Whether a target reaches QtWidgets through its links. Each target's answer is
# kept in a global property, so the walk visits every target once however many
# paths lead to it (without that it grows with the number of paths, which doubles
# with every layer of areas).
function(_vendrix_links_widgets target out)
  if(NOT TARGET ${target})
    set(${out} FALSE PARENT_SCOPE)
    return()
  endif()
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  string(MAKE_C_IDENTIFIER "${target}" key)
  get_property(known GLOBAL PROPERTY VENDRIX_LINKS_WIDGETS_${key} SET)
  if(known)
    get_property(answer GLOBAL PROPERTY VENDRIX_LINKS_WIDGETS_${key})
    set(${out} ${answer} PARENT_SCOPE)
    return()
  endif()
  # Marked "no" while it is walked, so a cycle ends.
  set_property(GLOBAL PROPERTY VENDRIX_LINKS_WIDGETS_${key} FALSE)
  set(answer FALSE)
  if(target STREQUAL "Qt6::Widgets" OR target STREQUAL "Qt::Widgets")
    set(answer TRUE)
  else()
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
    list(REMOVE_DUPLICATES links)
    foreach(dep IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
      if(dep MATCHES "Qt6?::Widgets")
        set(answer TRUE)
        break()
      endif()
      if(TARGET ${dep})
        _vendrix_links_widgets(${dep} found)
        if(found)
          set(answer TRUE)
          break()
        endif()
      endif()
    endforeach()
  endif()
  set_property(GLOBAL PROPERTY VENDRIX_LINKS_WIDGETS_${key} ${answer})
  set(${out} ${answer} PARENT_SCOPE)
endfunction()

function(vendrix_check_logic_libraries)
  get_property(libs GLOBAL PROPERTY VENDRIX_LOGIC_LIBRARIES)
  foreach(lib IN LISTS libs)
    _vendrix_links_widgets(${lib} found)
    if(found)
      message(FATAL_ERROR "Logic library '${lib}' links QtWidgets. Only the <area>_ui libraries may; "
                          "move the widget code to src/<area>/ui/.")
    endif()
  endforeach()
endfunction()

# ---------------------------------------------------------------- areas and ranks
#
# An area is a folder of src/ built as one library; a folder inside an area
# ("session/output", "folio/store") may be a library of its own. Each area
# declares the areas it may use (USES); they are linked, and tools/includecheck
# refuses, at build time, an #include of any area the library did not declare and
# of another area's ui/. An area may only use areas declared before it: the order
# of src/CMakeLists.txt is the rank, lowest first (see docs/architecture.md).
#
# The shared UI base: the UI libraries every area's ui/ may build on. core/ui and
# controls/ui are plain widgets built with their areas; the others are areas of
# their own ranked right after controls.
set(VENDRIX_SHARED_UI core/ui controls/ui forms dialogs)
set_property(GLOBAL PROPERTY VENDRIX_AREA_RULES "")
set_property(GLOBAL PROPERTY VENDRIX_AREA_FOLDERS "")
set_property(GLOBAL PROPERTY VENDRIX_PENDING_UI "")
set(VENDRIX_AREA_RULES_FILE "${PROJECT_BINARY_DIR}/area-rules.txt")

# The folder of the calling CMakeLists.txt relative to src/ ("numbers", "session/output").
function(_vendrix_area_folder out)
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# Turns USES entries (folders) and vendrix_* link targets into declared folders and
# the targets to link; stops when a used area is unknown or not yet declared.
function(_vendrix_resolve_uses self out_folders out_targets)
  set(folders "")
  set(targets "")
  foreach(entry IN LISTS ARGN)
    if(entry MATCHES "^vendrix_")
      get_property(folder GLOBAL PROPERTY VENDRIX_TARGET_FOLDER_${entry})
      if(NOT folder)
        continue() # a library outside the areas (test support and the like)
      endif()
      set(target ${entry})
    else()
      set(folder ${entry})
      string(REPLACE "/" "_" key "${folder}")
      get_property(target GLOBAL PROPERTY VENDRIX_AREA_TARGET_${key})
      if(NOT target)
        message(FATAL_ERROR "Area '${self}' uses '${folder}', which is not declared before it. "
                            "src/CMakeLists.txt lists the areas lowest rank first; an area uses only lower ones.")
      endif()
    endif()
    list(APPEND folders ${folder})
    list(APPEND targets ${target})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${out_folders} "${folders}" PARENT_SCOPE)
  set(${out_targets} "${targets}" PARENT_SCOPE)
endfunction()

# Whether every library of the shared UI base is declared.
function(_vendrix_ui_base_complete out)
  set(done TRUE)
  foreach(base IN LISTS VENDRIX_SHARED_UI)
    string(REPLACE "/" "_" key "${base}")
    get_property(target GLOBAL PROPERTY VENDRIX_AREA_TARGET_${key})
    if(NOT target)
      set(done FALSE)
    endif()
  endforeach()
  set(${out} ${done} PARENT_SCOPE)
endfunction()

# Records a library's folder and declarations, and adds the include check that
# runs whenever a file under its folder changes. <compiled> are the sources the
# library compiles: the check scans every file under the folder (but the folders
# of other libraries) and fails on a .cpp that no library compiles.
function(_vendrix_declare_area target folder flags compiled)
  string(REPLACE "/" "_" key "${folder}")
  set_property(GLOBAL PROPERTY VENDRIX_AREA_TARGET_${key} ${target})
  set_property(GLOBAL PROPERTY VENDRIX_TARGET_FOLDER_${target} ${folder})
  set_property(GLOBAL APPEND PROPERTY VENDRIX_AREA_FOLDERS ${folder})
  string(JOIN " " line ${folder} ${flags} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VENDRIX_AREA_RULES "${line}")
  set_property(GLOBAL PROPERTY VENDRIX_AREA_USES_${key} ${ARGN})
  # Every file under the folder, so that a file added anywhere in it reconfigures
  # and is checked.
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp"
                                            "${PROJECT_SOURCE_DIR}/src/${folder}/*.h")
  get_target_property(type ${target} TYPE)
  string(MAKE_C_IDENTIFIER "${target}" stamp_name)
  set(stamp "${PROJECT_BINARY_DIR}/includes/${stamp_name}.includes")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND includecheck "${PROJECT_SOURCE_DIR}/src" "${VENDRIX_AREA_RULES_FILE}" "${folder}" "${stamp}" ${compiled}
    DEPENDS includecheck "${VENDRIX_AREA_RULES_FILE}" ${files}
    COMMENT "Checking the includes of ${folder}"
    VERBATIM)
  if(type STREQUAL "INTERFACE_LIBRARY")
    add_custom_target(${target}_includes ALL DEPENDS "${stamp}")
  else()
    target_sources(${target} PRIVATE "${stamp}")
  endif()
  # The shared UI base is complete: the ui/ folders of the areas below it follow.
  _vendrix_ui_base_complete(base_done)
  get_property(pending GLOBAL PROPERTY VENDRIX_PENDING_UI)
  if(base_done AND pending)
    set_property(GLOBAL PROPERTY VENDRIX_PENDING_UI "")
    foreach(area IN LISTS pending)
      get_property(args GLOBAL PROPERTY VENDRIX_PENDING_UI_${area})
      _vendrix_area_ui(${args})
    endforeach()
  endif()
endfunction()

# Writes the rules the include check reads; runs at the end of configuration.
function(vendrix_write_area_rules)
  get_property(pending GLOBAL PROPERTY VENDRIX_PENDING_UI)
  if(pending)
    message(FATAL_ERROR "The ui/ folders of ${pending} wait for the shared UI base (${VENDRIX_SHARED_UI}), "
                        "which src/CMakeLists.txt does not declare.")
  endif()
  get_property(rules GLOBAL PROPERTY VENDRIX_AREA_RULES)
  string(JOIN " " shared shared-ui ${VENDRIX_SHARED_UI})
  list(APPEND rules "${shared}")
  string(JOIN "\n" text ${rules})
  file(CONFIGURE OUTPUT "${VENDRIX_AREA_RULES_FILE}" CONTENT "${text}\n" @ONLY)
endfunction()

# The ui/ library of an area: vendrix_<area>_ui from <dir>/ui/*.cpp.
function(_vendrix_area_ui area folder dir flags)
  cmake_parse_arguments(ARG "" "" "USES;UI_USES;UI_DEPS" ${ARGN})
  file(GLOB ui_sources CONFIGURE_DEPENDS "${dir}/ui/*.cpp")
  # Every area's forms may build on the whole shared UI base.
  if(NOT "${folder}/ui" IN_LIST VENDRIX_SHARED_UI)
    list(PREPEND ARG_UI_USES ${VENDRIX_SHARED_UI})
  endif()
  set(ui_dep_areas ${ARG_UI_DEPS})
  list(FILTER ui_dep_areas INCLUDE REGEX "^vendrix_")
  _vendrix_resolve_uses(${folder}/ui ui_uses ui_targets ${ARG_UI_USES} ${ui_dep_areas})
  set(ui_outside ${ARG_UI_DEPS})
  list(FILTER ui_outside EXCLUDE REGEX "^vendrix_")
  vendrix_ui_library(vendrix_${area}_ui SOURCES ${ui_sources} DEPS vendrix_${area} ${ui_targets} ${ui_outside})
  _vendrix_declare_area(vendrix_${area}_ui ${folder}/ui ${flags} "${ui_sources}" ${folder} ${ARG_USES} ${ui_uses})
endfunction()

# vendrix_area(<name> [USES <area folder>...] [UI_USES <folder>...] [DEPS <target>...]
#              [UI_DEPS <target>...] [SOURCES <extra source>...] [COMPOSES_UI] [UI]
#              [READS <owner area> <Table>... ...] [CALLS <owner area> <name>... ...])
# The library vendrix_<name> from the folder's *.cpp and procedures/*.cpp (plus
# SOURCES), and vendrix_<name>_ui from ui/*.cpp when that folder has sources. USES
# names the areas the library may include and links them; the ui library may use
# its own area, what the area uses, and UI_USES. DEPS are outside libraries (Qt,
# SQLite …); a vendrix_* target among them counts as a USES entry. COMPOSES_UI
# lets the library include every declared area's ui/ (the main window, the program).
# UI makes the folder's own library a UI library (the shared UI base, shell) that
# may link QtWidgets. An area with only a ui/ folder (login) is an interface of
# what it uses. The ui/ library ranks after the shared UI base: an area declared
# below the base gets it as soon as the base is complete (the ui/ of core and
# controls are part of the base and come at once).
# READS lists the tables of areas ranked above this one, or not built yet, that
# its statements read, each group after the owning area; CALLS lists the
# procedures and SQL functions of such areas that it calls by name. Neither links
# anything: tests/layout holds them against the sources (a read or call missing
# from the list, or one no source makes any more, fails there).
# Call it from src/<folder>/CMakeLists.txt.
function(vendrix_area area)
  cmake_parse_arguments(ARG "COMPOSES_UI;UI" "" "USES;UI_USES;DEPS;UI_DEPS;SOURCES;READS;CALLS" ${ARGN})
  _vendrix_area_folder(folder)
  set(dep_areas ${ARG_DEPS})
  list(FILTER dep_areas INCLUDE REGEX "^vendrix_")
  _vendrix_resolve_uses(${folder} uses use_targets ${ARG_USES} ${dep_areas})
  set(outside ${ARG_DEPS})
  list(FILTER outside EXCLUDE REGEX "^vendrix_")
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp"
                                      "${CMAKE_CURRENT_SOURCE_DIR}/procedures/*.cpp")
  if(NOT sources AND NOT ARG_SOURCES)
    add_library(vendrix_${area} INTERFACE)
    target_link_libraries(vendrix_${area} INTERFACE ${use_targets} ${outside})
  elseif(ARG_UI)
    vendrix_ui_library(vendrix_${area} SOURCES ${sources} ${ARG_SOURCES} DEPS ${use_targets} ${outside})
  else()
    vendrix_library(vendrix_${area} SOURCES ${sources} ${ARG_SOURCES} DEPS ${use_targets} ${outside})
  endif()
  set(flags -)
  if(ARG_COMPOSES_UI)
    set(flags composes-ui)
  endif()
  _vendrix_declare_area(vendrix_${area} ${folder} ${flags} "${sources};${ARG_SOURCES}" ${uses})

  file(GLOB ui_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp")
  if(NOT ui_sources)
    return()
  endif()
  set(args ${area} ${folder} "${CMAKE_CURRENT_SOURCE_DIR}" ${flags} USES ${uses} UI_USES ${ARG_UI_USES}
      UI_DEPS ${ARG_UI_DEPS})
  _vendrix_ui_base_complete(base_done)
  if(base_done OR "${folder}/ui" IN_LIST VENDRIX_SHARED_UI)
    _vendrix_area_ui(${args})
  else()
    set_property(GLOBAL APPEND PROPERTY VENDRIX_PENDING_UI ${area})
    set_property(GLOBAL PROPERTY VENDRIX_PENDING_UI_${area} ${args})
  endif()
endfunction()

# vendrix_program(<target> USES <area folder>... [ALSO_COMPILES <file>...] [READS ...]
# [CALLS ...]): checks the includes of a program folder (src/app) like an area's and
# links the areas it uses. ALSO_COMPILES names the folder's files that another target
# of it builds (the SQLite extension), so that they count as built. READS and CALLS
# are those of vendrix_area().
function(vendrix_program target)
  cmake_parse_arguments(ARG "" "" "USES;ALSO_COMPILES;READS;CALLS" ${ARGN})
  _vendrix_area_folder(folder)
  _vendrix_resolve_uses(${folder} uses use_targets ${ARG_USES})
  target_link_libraries(${target} PRIVATE ${use_targets})
  get_target_property(compiled ${target} SOURCES)
  list(APPEND compiled ${ARG_ALSO_COMPILES})
  list(TRANSFORM compiled PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" REGEX "^[^/]")
  _vendrix_declare_area(${target} ${folder} composes-ui "${compiled}" ${uses})
endfunction()

# The areas library folders may use, themselves and everything below them, lowest
# rank first.
function(_vendrix_area_closure folders out)
  get_property(order GLOBAL PROPERTY VENDRIX_AREA_FOLDERS)
  set(wanted ${folders})
  set(changed TRUE)
  while(changed)
    set(changed FALSE)
    foreach(f IN LISTS wanted)
      string(REPLACE "/" "_" key "${f}")
      get_property(uses GLOBAL PROPERTY VENDRIX_AREA_USES_${key})
      foreach(u IN LISTS uses)
        if(NOT u IN_LIST wanted)
          list(APPEND wanted ${u})
          set(changed TRUE)
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(result "")
  foreach(f IN LISTS order)
    if(f IN_LIST wanted)
      list(APPEND result ${f})
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The registration functions a library folder may have: Register<Name>() of the
# area in src/<folder>/Register<Name>.h and Register<Name>Forms() of its forms in
# src/<folder>/Register<Name>Forms.h, <Name> the folder's last part (the area's for
# a ui/ folder: session/output/ui -> RegisterOutputForms), or its parent's last
# part and its own when a header of that name exists (reports/engine ->
# RegisterReportsEngine). Appends the includes and calls of those that exist to
# <prefix>_AREA_INCLUDES, _AREA_CALLS, _FORM_INCLUDES and _FORM_CALLS.
macro(_vendrix_registration_calls folder prefix)
  set(_named "${folder}")
  if("${folder}" MATCHES "/ui$")
    get_filename_component(_named "${folder}" DIRECTORY)
  endif()
  get_filename_component(_last "${_named}" NAME)
  string(SUBSTRING "${_last}" 0 1 _first)
  string(TOUPPER "${_first}" _first)
  string(SUBSTRING "${_last}" 1 -1 _rest)
  set(_name "Register${_first}${_rest}")
  # A library inside an area may name its function after both parts
  # (reports/engine -> RegisterReportsEngine).
  get_filename_component(_parent "${_named}" DIRECTORY)
  if(_parent)
    get_filename_component(_parent "${_parent}" NAME)
    string(SUBSTRING "${_parent}" 0 1 _pfirst)
    string(TOUPPER "${_pfirst}" _pfirst)
    string(SUBSTRING "${_parent}" 1 -1 _prest)
    if(EXISTS "${PROJECT_SOURCE_DIR}/src/${_named}/Register${_pfirst}${_prest}${_first}${_rest}.h")
      set(_name "Register${_pfirst}${_prest}${_first}${_rest}")
    endif()
  endif()
  if(NOT "${folder}" MATCHES "/ui$" AND EXISTS "${PROJECT_SOURCE_DIR}/src/${folder}/${_name}.h")
    string(APPEND ${prefix}_AREA_INCLUDES "#include \"${folder}/${_name}.h\"\n")
    string(APPEND ${prefix}_AREA_CALLS "    ${_name}();\n")
  endif()
  if(EXISTS "${PROJECT_SOURCE_DIR}/src/${folder}/${_name}Forms.h")
    string(APPEND ${prefix}_FORM_INCLUDES "#include \"${folder}/${_name}Forms.h\"\n")
    string(APPEND ${prefix}_FORM_CALLS "    ${_name}Forms();\n")
  endif()
endmacro()

# vendrix_test_registration(<test target> <area folder> [<other area folder>...]):
# the test program's RegisterAreasUnderTest(), which the test mains call:
# Register<Area>() of the areas and of every area below them that has one
# (src/<folder>/Register<Name>.h), lowest rank first, as the program's main does.
function(vendrix_test_registration target folder)
  _vendrix_area_closure("${folder};${ARGN}" areas)
  foreach(f IN LISTS areas)
    _vendrix_registration_calls(${f} reg)
  endforeach()
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_registration.cpp")
  file(CONFIGURE OUTPUT "${out}"
       CONTENT "// Generated by vendrix_test_registration: the areas ${target} builds on.\n${reg_AREA_INCLUDES}\nnamespace vendrix {\n\nvoid RegisterAreasUnderTest()\n{\n${reg_AREA_CALLS}}\n\n} // namespace vendrix\n"
       @ONLY)
  target_sources(${target} PRIVATE "${out}")
endfunction()

# vendrix_area_registration_table(<target>): AreaRegistrations() for a test program,
# the folder and Register<Area>() of every area that has one, lowest rank first, and
# links their libraries. Calling them one at a time shows which area registers which
# procedure and SQL function.
function(vendrix_area_registration_table target)
  get_property(folders GLOBAL PROPERTY VENDRIX_AREA_FOLDERS)
  set(includes "")
  set(rows "")
  foreach(f IN LISTS folders)
    set(one_AREA_INCLUDES "")
    set(one_AREA_CALLS "")
    _vendrix_registration_calls(${f} one)
    if(one_AREA_CALLS)
      string(REGEX REPLACE "^ *([A-Za-z0-9_]+)\\(\\);\n$" "\\1" function "${one_AREA_CALLS}")
      string(APPEND includes "${one_AREA_INCLUDES}")
      string(APPEND rows "        {QStringLiteral(\"${f}\"), &${function}},\n")
      string(REPLACE "/" "_" key "${f}")
      get_property(library GLOBAL PROPERTY VENDRIX_AREA_TARGET_${key})
      target_link_libraries(${target} PRIVATE ${library})
    endif()
  endforeach()
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_area_registrations.cpp")
  file(CONFIGURE OUTPUT "${out}"
       CONTENT "// Generated by vendrix_area_registration_table from src/CMakeLists.txt, lowest rank first.\n${includes}\n#include <QString>\n#include <utility>\n#include <vector>\n\nnamespace vendrix {\n\nstd::vector<std::pair<QString, void (*)()>> AreaRegistrations()\n{\n    return {\n${rows}    };\n}\n\n} // namespace vendrix\n"
       @ONLY)
  target_sources(${target} PRIVATE "${out}")
endfunction()

# vendrix_composition_root(<target>): the program's composition root
# (src/app/CompositionRoot.h), generated from every library declared so far, lowest
# rank first: RegisterProgramAreas() calls each Register<Area>(), RegisterProgramForms()
# each Register<Area>Forms(). The target links every library, so a new area is part
# of the program by its line in src/CMakeLists.txt alone. The form test builds the
# same root to hold the program's registry against the windows of the sources.
function(vendrix_composition_root target)
  get_property(folders GLOBAL PROPERTY VENDRIX_AREA_FOLDERS)
  foreach(f IN LISTS folders)
    string(REPLACE "/" "_" key "${f}")
    get_property(library GLOBAL PROPERTY VENDRIX_AREA_TARGET_${key})
    get_target_property(type ${library} TYPE)
    if(type MATCHES "LIBRARY")
      target_link_libraries(${target} PRIVATE ${library})
      _vendrix_registration_calls(${f} root)
    endif()
  endforeach()
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_composition_root.cpp")
  file(CONFIGURE OUTPUT "${out}"
       CONTENT "// Generated by vendrix_composition_root from src/CMakeLists.txt, lowest rank first.\n#include \"app/CompositionRoot.h\"\n\n${root_AREA_INCLUDES}${root_FORM_INCLUDES}\nnamespace vendrix {\n\nvoid RegisterProgramAreas()\n{\n${root_AREA_CALLS}}\n\nvoid RegisterProgramForms()\n{\n${root_FORM_CALLS}}\n\n} // namespace vendrix\n"
       @ONLY)
  target_sources(${target} PRIVATE "${out}")
endfunction()

# vendrix_area_tests(<area> DEPS ...): tests/<folder>/*Test.cpp become <area>_tests;
# files named *DbTest.cpp become <area>_db_tests, which the test script runs on both
# engines. Their RegisterAreasUnderTest() registers the area of the folder and the
# areas among DEPS (a higher area that fills a hook the tests need, or the areas of
# a test folder that is no area), with everything below them.
function(vendrix_area_tests area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(dep_folders "")
  foreach(dep IN LISTS ARG_DEPS)
    get_property(dep_folder GLOBAL PROPERTY VENDRIX_TARGET_FOLDER_${dep})
    if(dep_folder)
      list(APPEND dep_folders ${dep_folder})
    endif()
  endforeach()
  file(GLOB all CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp")
  set(unit ${all})
  list(FILTER unit EXCLUDE REGEX "DbTest\\.cpp$")
  set(db ${all})
  list(FILTER db INCLUDE REGEX "DbTest\\.cpp$")
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(unit)
    vendrix_test(${area}_tests SOURCES ${unit} DEPS ${ARG_DEPS})
    vendrix_test_registration(${area}_tests ${folder} ${dep_folders})
  endif()
  if(db)
    vendrix_test(${area}_db_tests DATABASE SOURCES ${db} DEPS ${ARG_DEPS})
    vendrix_test_registration(${area}_db_tests ${folder} ${dep_folders})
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

# vendrix_widget_tests(<prefix> FOLDER <area folder> [REGISTER <area folder>...] DEPS ...):
# the widget tests of the current folder with a QApplication main of their own:
# <prefix>_tests from the *Test.cpp files, <prefix>_db_tests (label "db", run on both
# engines) from the *DbTest.cpp files; each registers FOLDER and the REGISTER areas.
function(vendrix_widget_tests prefix)
  cmake_parse_arguments(ARG "" "FOLDER" "REGISTER;DEPS" ${ARGN})
  file(GLOB all CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp")
  set(unit ${all})
  list(FILTER unit EXCLUDE REGEX "DbTest\\.cpp$")
  set(db ${all})
  list(FILTER db INCLUDE REGEX "DbTest\\.cpp$")
  foreach(kind IN ITEMS unit db)
    if(NOT ${kind})
      continue()
    endif()
    set(name ${prefix}_tests)
    if(kind STREQUAL "db")
      set(name ${prefix}_db_tests)
    endif()
    add_executable(${name} $<TARGET_OBJECTS:vendrix_widget_test_main> ${${kind}})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} vendrix_test_support Qt6::Test GTest::gtest)
    vendrix_test_registration(${name} ${ARG_FOLDER} ${ARG_REGISTER})
    vendrix_precompile(${name} TEST)
    vendrix_discover_tests(${name} LABELS ${kind})
  endforeach()
endfunction()

# vendrix_discover_tests(<program> LABELS ...): the cases of a test program, run
# offscreen. Test programs with a main of their own call it instead of vendrix_test.
# The cases are listed when ctest runs (PRE_TEST), not after every link: a build
# then starts no test program, and ctest lists a program again only when it changed.
function(vendrix_discover_tests name)
  cmake_parse_arguments(ARG "" "" "LABELS" ${ARGN})
  set_property(TARGET ${name} PROPERTY VENDRIX_TEST_LABELS "${ARG_LABELS}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# vendrix_test_screen(<program> <json> <regex>): the cases of the program whose names
# match the pattern run on the offscreen platform with the screens the JSON file
# describes (tests/forms/DesignScreen.json: the 1024 x 768 screen the program is
# made for) instead of the platform's small default one. Called in the folder that
# discovers the program's cases.
function(vendrix_test_screen name json regex)
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}_screen.cmake")
  file(WRITE "${script}"
    "foreach(test IN LISTS ${name}_TESTS)\n"
    "  if(test MATCHES \"${regex}\")\n"
    "    set_tests_properties(\"\${test}\" PROPERTIES ENVIRONMENT\n"
    "      \"QT_QPA_PLATFORM=offscreen:configfile=${json}\")\n"
    "  endif()\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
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
