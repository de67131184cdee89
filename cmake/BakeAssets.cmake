# Bakes everything under assets/ and joins it into one pack. The target `assets` builds it.
set(RUSTLINE_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(RUSTLINE_ASSET_PACK ${CMAKE_BINARY_DIR}/assets.pack)
file(MAKE_DIRECTORY ${RUSTLINE_ASSET_DIR})

include(cmake/BakeArt.cmake)
include(cmake/BakeFonts.cmake)
include(cmake/BakeSound.cmake)
include(cmake/BakeWaves.cmake)

set(packed ${RUSTLINE_ART_FILES} ${RUSTLINE_FONT_FILES} ${RUSTLINE_SOUND_FILES} ${RUSTLINE_WAVE_FILES})
add_custom_command(
    OUTPUT ${RUSTLINE_ASSET_PACK}
    COMMAND ${PROJECT_SOURCE_DIR}/tools/bake/pack-assets.sh ${RUSTLINE_ASSET_PACK} ${packed}
    DEPENDS ${packed} ${RUSTLINE_WAVES_CHECKED} tools/bake/pack-assets.sh
    COMMENT "Packing the assets"
    VERBATIM)
add_custom_target(assets DEPENDS ${RUSTLINE_ASSET_PACK})
