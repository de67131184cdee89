# Bakes each atlas folder and each single picture of assets/art, and sets RUSTLINE_ART_FILES to the results.
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
rustline_sources(sources tools/bake/art)
add_executable(bake-art ${sources})
target_link_libraries(bake-art PRIVATE PkgConfig::RSVG)

set(art ${PROJECT_SOURCE_DIR}/assets/art)
file(GLOB atlases CONFIGURE_DEPENDS ${art}/* ${art}/pictures/*.svg)
list(REMOVE_ITEM atlases ${art}/common ${art}/pictures)

foreach(source IN LISTS atlases)
    get_filename_component(name ${source} NAME_WE)
    set(outputs ${RUSTLINE_ASSET_DIR}/${name}.qoi ${RUSTLINE_ASSET_DIR}/${name}_xml.xml)
    # The list changes only when a file comes or goes; the depfile covers the rest.
    file(GLOB files CONFIGURE_DEPENDS ${source}/*)
    file(CONFIGURE OUTPUT ${RUSTLINE_ASSET_DIR}/${name}.list CONTENT "${files}")
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND bake-art atlas ${source} ${RUSTLINE_ASSET_DIR}
        DEPENDS bake-art ${RUSTLINE_ASSET_DIR}/${name}.list
        DEPFILE ${RUSTLINE_ASSET_DIR}/${name}.d
        COMMENT "Baking ${name}"
        VERBATIM)
    list(APPEND RUSTLINE_ART_FILES ${outputs})
endforeach()
