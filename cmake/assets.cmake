# The programs read the folder "assets" beside them. Hand-written files are linked into it; generated ones are added
# to the target "assets" by their generators.
set(ASSET_OUTPUT ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSET_OUTPUT})
foreach(folder DeviceTier icons notices stages)
    file(RELATIVE_PATH source ${ASSET_OUTPUT} ${PROJECT_SOURCE_DIR}/assets/${folder})
    file(CREATE_LINK ${source} ${ASSET_OUTPUT}/${folder} SYMBOLIC)
endforeach()
add_custom_target(assets ALL)

# The static tables, their manifest and their backup.
file(GLOB table_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/tables/* ${PROJECT_SOURCE_DIR}/assets/locale/*)
add_custom_command(
    OUTPUT ${ASSET_OUTPUT}/text/statics/versions.json
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/generate_tables.py ${ASSET_OUTPUT}/text/statics
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/generate_tables.py ${table_sources}
    COMMENT "Generating the static tables")
add_custom_target(tables DEPENDS ${ASSET_OUTPUT}/text/statics/versions.json)
add_dependencies(assets tables)
