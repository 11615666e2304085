# The few kinds of target that the project has. Each takes every source file below its folder.

find_package(PkgConfig REQUIRED)

# Nearly every file includes these, and parsing them is most of the cost of a small file.
set(SLIME_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <random> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# slime_precompile(name header...): a set of precompiled headers for other targets to reuse.
function(slime_precompile name)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
slime_precompile(common_headers ${SLIME_COMMON_HEADERS})

# DEPENDS names our libraries, PACKAGES pkg-config modules, LINKS plain system libraries.
function(slime_configure_target name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PACKAGES;LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  target_sources(${name} PRIVATE ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_LINKS})
  target_precompile_headers(${name} REUSE_FROM common_headers)
  foreach(package IN LISTS ARG_PACKAGES)
    pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    target_link_libraries(${name} PRIVATE PkgConfig::${package})
  endforeach()
endfunction()

function(slime_library name)
  add_library(${name} STATIC)
  slime_configure_target(${name} ${ARGN})
endfunction()

function(slime_program name)
  add_executable(${name})
  slime_configure_target(${name} ${ARGN})
endfunction()

function(slime_add_subfolders folder)
  file(GLOB lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH subfolder)
    add_subdirectory(${subfolder})
  endforeach()
endfunction()
