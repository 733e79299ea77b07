find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

pkg_check_modules(ENGINE_LIBS REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image x11 glesv2 openal freetype2 harfbuzz icu-uc fontconfig libcurl zlib)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(engine_dependencies INTERFACE)
target_include_directories(engine_dependencies SYSTEM INTERFACE ${RECAST_HEADERS})
target_link_libraries(engine_dependencies INTERFACE PkgConfig::ENGINE_LIBS ${RECAST} ${DETOUR})

pkg_check_modules(GAME_LIBS REQUIRED IMPORTED_TARGET zlib libcrypto)
add_library(game_dependencies INTERFACE)
target_link_libraries(game_dependencies INTERFACE PkgConfig::GAME_LIBS)
