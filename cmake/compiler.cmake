if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines that await a capturing lambda. "
                        "Use clang-19 (cmake --preset dev) or GCC 13 or later.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1 ${CCACHE})
endif()

add_library(patchora_options INTERFACE)
target_include_directories(patchora_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(patchora_options INTERFACE
    PATCHORA_IS_DEV=$<BOOL:${IS_DEV}> PATCHORA_VERSION="${PROJECT_VERSION}"
    GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
target_compile_options(patchora_options INTERFACE
    -Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -ffunction-sections -fdata-sections)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only -gdwarf-4")
    # Without the time stamp, ccache can reuse a precompiled header.
    target_compile_options(patchora_options INTERFACE "SHELL:-Xclang -fno-pch-timestamp")
    target_link_options(patchora_options INTERFACE -fuse-ld=lld -Wl,--gc-sections)
endif()
