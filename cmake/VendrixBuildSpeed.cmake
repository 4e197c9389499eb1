# Build speed: the compiler cache, the linker, warnings as errors and the
# precompiled headers that libraries, forms and tests share.
#
# Kept apart from VendrixTargets.cmake: the target helpers there call
# vendrix_precompile() and nothing else of this file.

option(VENDRIX_WARNINGS_AS_ERRORS "Treat compiler warnings as errors (the test script turns it on)" OFF)
option(VENDRIX_PRECOMPILED_HEADERS "Precompile the Qt, standard and test headers" ON)
option(VENDRIX_CCACHE "Compile through ccache when it is installed" ON)
option(VENDRIX_LLD "Link with lld when the compiler accepts it" ON)
option(VENDRIX_LINE_TABLES "Optimised builds with debug information carry line tables only (-g1)" ON)
option(VENDRIX_QUICK_TEST_CODE "Compile the tests' own code for quick rebuilds (-Og -g1) in optimised builds" ON)

if(VENDRIX_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

# The optimised build keeps line tables and function names, enough for a back
# trace with files and lines, and leaves out the descriptions of types and
# variables: they cost a quarter of the compile time of every file and serve only
# a debugger stepping through optimised code (the Debug build keeps them all).
if(VENDRIX_LINE_TABLES AND CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  add_compile_options(-g1)
endif()

# The compiler cache. CCACHE_BASEDIR makes the paths below the source folder
# relative, and the debug information names them relative too, so the builds of
# several checkouts of this repository share their hits. Precompiled headers need
# the two sloppiness settings.
if(VENDRIX_CCACHE)
  find_program(VENDRIX_CCACHE_PROGRAM ccache)
  if(VENDRIX_CCACHE_PROGRAM)
    set(launcher env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
                 "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
                 "${VENDRIX_CCACHE_PROGRAM}")
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
    add_compile_options("-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.")
    message(STATUS "Compiling through ${VENDRIX_CCACHE_PROGRAM}")
  endif()
endif()

# The tests' own code is compiled for a quick rebuild rather than for speed:
# optimising it at -O2 with full debug information costs about three times the
# compile time of -Og with line tables, and a test spends its time in the
# libraries (still -O2) and the database. Line tables keep back traces readable.
# tests/CMakeLists.txt applies it to every target below it, the tests'
# precompiled header included, so the header and its users agree.
function(vendrix_quick_test_code)
  if(VENDRIX_QUICK_TEST_CODE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    add_compile_options(-Og -g1)
  endif()
endfunction()

# lld links the test programs several times faster than the default linker.
if(VENDRIX_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" VENDRIX_HAS_LLD)
  if(VENDRIX_HAS_LLD)
    add_link_options(-fuse-ld=lld)
    # Every test program links the whole program's libraries: its debug
    # information, uncompressed, took two thirds of a build folder's 11 GB.
    add_link_options(-Wl,--compress-debug-sections=zlib)
  endif()
endif()

# Precompiled headers. Three hosts compile one each: the logic libraries share
# the Qt core and standard headers, the form libraries add the widgets, and the
# tests add Google Test. A target takes its host's header with REUSE_FROM, so
# each is compiled once per build. Only headers from outside the project go in:
# a change of our own headers never rebuilds everything.
set(_vendrix_pch_dir "${CMAKE_CURRENT_LIST_DIR}/pch")
if(VENDRIX_PRECOMPILED_HEADERS)
  # A header that cannot be used is a mistake in the hosts' flags: say so.
  add_compile_options(-Winvalid-pch)
endif()

function(_vendrix_pch_host host header)
  if(TARGET ${host})
    return()
  endif()
  set(source "${CMAKE_BINARY_DIR}/pch/${host}.cpp")
  if(NOT EXISTS "${source}")
    file(WRITE "${source}" "// Compiles the shared precompiled header.\n")
  endif()
  add_library(${host} STATIC "${source}")
  target_precompile_headers(${host} PRIVATE "${_vendrix_pch_dir}/${header}")
  set_target_properties(${host} PROPERTIES AUTOMOC OFF)
  # The compiler takes a precompiled header only where every macro it was made
  # with is defined alike. The host links Qt core and LINK, which every user of
  # the header links too; of the INCLUDE libraries it takes the include folders
  # alone, not their QT_<module>_LIB macros.
  cmake_parse_arguments(ARG "" "" "LINK;INCLUDE" ${ARGN})
  target_link_libraries(${host} PRIVATE Qt6::Core ${ARG_LINK})
  foreach(lib IN LISTS ARG_INCLUDE)
    target_include_directories(${host} SYSTEM PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
endfunction()

# vendrix_precompile(<target> LOGIC|UI|TEST)
function(vendrix_precompile target kind)
  set_property(GLOBAL APPEND PROPERTY VENDRIX_PRECOMPILED_TARGETS ${target})
  if(NOT VENDRIX_PRECOMPILED_HEADERS)
    return()
  endif()
  if(kind STREQUAL "LOGIC")
    _vendrix_pch_host(vendrix_pch_logic Logic.h)
    target_precompile_headers(${target} REUSE_FROM vendrix_pch_logic)
  elseif(kind STREQUAL "UI")
    _vendrix_pch_host(vendrix_pch_ui Forms.h INCLUDE Qt6::Widgets)
    target_precompile_headers(${target} REUSE_FROM vendrix_pch_ui)
  elseif(kind STREQUAL "TEST")
    _vendrix_pch_host(vendrix_pch_test Tests.h LINK GTest::gtest INCLUDE Qt6::Sql GTest::gmock)
    target_precompile_headers(${target} REUSE_FROM vendrix_pch_test)
  else()
    message(FATAL_ERROR "vendrix_precompile: unknown kind '${kind}'")
  endif()
endfunction()

# vendrix_finish_build_speed(): runs last, when every target's sources are known.
# Files that would load a precompiled header only to compile next to nothing do
# without it, each of them about a second for a hundred targets:
# - AUTOMOC goes off for the targets none of whose sources (nor their headers of
#   the same name, where moc looks) declares a Q_OBJECT, Q_GADGET or Q_NAMESPACE or
#   includes a moc file; such a target would still compile an empty
#   mocs_compilation.cpp. A source that does not exist yet (made while building)
#   keeps moc on.
# - The generated registration of a test program (a few declarations and calls,
#   <target>_registration.cpp) is compiled without the header.
function(vendrix_finish_build_speed)
  get_property(targets GLOBAL PROPERTY VENDRIX_PRECOMPILED_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    set(needs FALSE)
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<")
        continue()
      endif()
      if(source MATCHES "_registration[.]cpp$")
        set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
      if(needs)
        continue()
      endif()
      if(NOT IS_ABSOLUTE "${source}")
        set(source "${dir}/${source}")
      endif()
      if(NOT EXISTS "${source}")
        set(needs TRUE)
        continue()
      endif()
      get_filename_component(folder "${source}" DIRECTORY)
      get_filename_component(base "${source}" NAME_WE)
      foreach(file IN ITEMS "${source}" "${folder}/${base}.h" "${folder}/${base}_p.h")
        if(EXISTS "${file}")
          file(STRINGS "${file}" hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|moc_|[.]moc\"")
          if(hits)
            set(needs TRUE)
            break()
          endif()
        endif()
      endforeach()
    endforeach()
    if(NOT needs)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
endfunction()
