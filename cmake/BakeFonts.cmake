# Takes the vector fonts from their packages, bakes the bitmap fonts, and sets RUSTLINE_FONT_FILES to the results.
add_executable(bake-font tools/bake/font/main.cpp engine/display/Typeface.cpp)
rustline_expose_layer(bake-font engine)

function(rustline_vector_font name file folder)
    find_file(RUSTLINE_${name} ${file} PATHS /usr/share/fonts PATH_SUFFIXES ${folder} REQUIRED)
    configure_file(${RUSTLINE_${name}} ${RUSTLINE_ASSET_DIR}/${name}.font COPYONLY)
    set(RUSTLINE_FONT_FILES ${RUSTLINE_FONT_FILES} ${RUSTLINE_ASSET_DIR}/${name}.font PARENT_SCOPE)
endfunction()

function(rustline_bitmap_font name vector_font pixels_per_em)
    set(source ${RUSTLINE_ASSET_DIR}/${vector_font}.font)
    set(outputs ${RUSTLINE_ASSET_DIR}/${name}.qoi ${RUSTLINE_ASSET_DIR}/${name}_xml.xml)
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND bake-font ${source} ${pixels_per_em} ${RUSTLINE_ASSET_DIR}/${name}
        DEPENDS bake-font ${source}
        COMMENT "Baking ${name}"
        VERBATIM)
    set(RUSTLINE_FONT_FILES ${RUSTLINE_FONT_FILES} ${outputs} PARENT_SCOPE)
endfunction()

rustline_vector_font(font_battle RobotoCondensed-Bold.ttf truetype/roboto/unhinted)
rustline_vector_font(font_achive ComicNeue-Bold.otf opentype/comic-neue)
rustline_bitmap_font(30pxWhite font_battle 72)
rustline_bitmap_font(20pxYellow font_battle 60)
