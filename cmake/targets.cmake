# Every .cpp file under the given folders.
function(patchora_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(patchora_layer name)
    cmake_parse_arguments(ARG "" "PCH" "FOLDERS" ${ARGN})
    patchora_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} PRIVATE ${ARG_PCH})
endfunction()

# A program that runs the game, with the assets beside it.
function(patchora_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE game)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src/pch.h)
    add_dependencies(${name} assets)
endfunction()

# Thin archives only point at their objects, which saves copying them on every change.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
