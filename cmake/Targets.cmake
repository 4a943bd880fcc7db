# The few kinds of target that the project is made of. A target takes every .cpp file in its folder.

# Gives a target a precompiled header of its own, with the checksum that scripts/compile keys it by.
function(vireluna_precompile name)
  target_precompile_headers(${name} PRIVATE ${ARGN})
  file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${ARGN}")
endfunction()

# A precompiled header for several targets to reuse.
function(vireluna_precompiled_header name)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "")
  add_library(${name} OBJECT ${source})
  vireluna_precompile(${name} ${ARGN})
endfunction()

# Outside headers that nearly every file needs.
set(commonHeaders
  <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory>
  <numbers> <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)
vireluna_precompiled_header(precompiled ${commonHeaders})

# Adds each sub-folder of `folder` that has a CMakeLists.txt.
function(vireluna_add_folders folder)
  file(GLOB lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH child)
    add_subdirectory(${child})
  endforeach()
endfunction()

# vireluna_module(NAME [FOLDERS folder...] [USES module...] [PRIVATE library...]
#                  [PRECOMPILE header... | PRECOMPILED target])
#
# The code of this folder, or of the named folders below it, apart from a main.cpp. Its headers are
# included by their path below src/ (or, for tools, below the root), and only by the modules that
# name it under USES: each module publishes a folder that holds nothing but links to its own
# sources. PRECOMPILED reuses the header of a `vireluna_precompiled_header`.
function(vireluna_module name)
  cmake_parse_arguments(ARG "" "PRECOMPILED" "FOLDERS;USES;PRIVATE;PRECOMPILE" ${ARGN})
  set(folders ${ARG_FOLDERS})
  if(NOT folders)
    set(folders .)
  endif()

  set(sources)
  foreach(folder ${folders})
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE
               OUTPUT_VARIABLE absolute)
    string(REGEX REPLACE "/$" "" absolute ${absolute})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${absolute}/*.cpp)
    list(APPEND sources ${found})

    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${absolute})
    string(REGEX REPLACE "^src/" "" path ${path})
    set(link ${PROJECT_BINARY_DIR}/include/${name}/${path})
    cmake_path(GET link PARENT_PATH linkFolder)
    file(MAKE_DIRECTORY ${linkFolder})
    file(CREATE_LINK ${absolute} ${link} SYMBOLIC)
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${name} OBJECT ${sources})
  if(ARG_PRECOMPILE)
    vireluna_precompile(${name} ${commonHeaders} ${ARG_PRECOMPILE})
  elseif(ARG_PRECOMPILED)
    target_precompile_headers(${name} REUSE_FROM ${ARG_PRECOMPILED})
  else()
    target_precompile_headers(${name} REUSE_FROM precompiled)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
  # Types register themselves, so a program takes every object file, whether it names it or not.
  target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
  target_include_directories(${name} PUBLIC ${PROJECT_BINARY_DIR}/include/${name})
endfunction()

# vireluna_program(NAME module...): this folder's main.cpp, as build/<preset>/bin/NAME.
function(vireluna_program name)
  add_executable(${name} main.cpp)
  target_precompile_headers(${name} REUSE_FROM precompiled)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# vireluna_tests(NAME module...): the tests of this folder, each run in a process of its own. They
# include their helpers by the path from the root, "tests/game/...", through a link as a module's.
function(vireluna_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name} ${sources})
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(link ${PROJECT_BINARY_DIR}/include/${name}/${path})
  cmake_path(GET link PARENT_PATH linkFolder)
  file(MAKE_DIRECTORY ${linkFolder})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
  target_include_directories(${name} PRIVATE ${PROJECT_BINARY_DIR}/include/${name})
  target_precompile_headers(${name} REUSE_FROM precompiled_for_tests)
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE test_support ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
