# The programs read the folder "assets" beside them. Hand-written files are linked into it; generated ones are added
# to the target "assets" by their generators.
set(ASSET_OUTPUT ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSET_OUTPUT})
foreach(folder icons stages)
    file(RELATIVE_PATH source ${ASSET_OUTPUT} ${PROJECT_SOURCE_DIR}/assets/${folder})
    file(CREATE_LINK ${source} ${ASSET_OUTPUT}/${folder} SYMBOLIC)
endforeach()
add_custom_target(assets ALL)
