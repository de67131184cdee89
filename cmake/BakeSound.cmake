# Bakes assets/sound into ${RUSTLINE_ASSET_DIR}/<name>.ogg, one command for each score, and lists
# the results in RUSTLINE_SOUND_FILES. See docs/sound.md.

find_file(RUSTLINE_SOUNDFONT MuseScore_General_Lite.sf3
    PATHS /usr/share/sounds/sf3
    DOC "The instrument samples (package musescore-general-soundfont-small)"
    NO_CMAKE_FIND_ROOT_PATH
    REQUIRED)

function(rustline_bake_sound outputs_variable)
    cmake_path(GET CMAKE_CURRENT_FUNCTION_LIST_DIR PARENT_PATH root)
    set(sources "${root}/assets/sound")
    set(tools "${root}/tools/bake/sound")
    file(MAKE_DIRECTORY "${RUSTLINE_ASSET_DIR}")

    set(outputs)
    file(GLOB_RECURSE scores CONFIGURE_DEPENDS "${sources}/*.abc" "${sources}/*.sco")
    foreach(score IN LISTS scores)
        if(score MATCHES "/music/(loop|jingle)s/[^/]+\\.abc$")
            set(baker "${tools}/bake-music.sh")
            set(kind "${CMAKE_MATCH_1}")
            set(inputs "${score}" "${sources}/music/drum-kit.abh" "${RUSTLINE_SOUNDFONT}")
        else()
            set(baker "${tools}/bake-effect.sh")
            set(kind)
            set(inputs "${score}" "${sources}/effects/instruments.orc")
        endif()

        cmake_path(GET score STEM name)
        set(output "${RUSTLINE_ASSET_DIR}/${name}.ogg")
        add_custom_command(
            OUTPUT "${output}"
            COMMAND bash "${baker}" ${kind} ${inputs} "${output}"
            DEPENDS "${baker}" "${tools}/common.sh" ${inputs}
            COMMENT "Baking sound ${name}"
            VERBATIM)
        list(APPEND outputs "${output}")
    endforeach()
    set(${outputs_variable} "${outputs}" PARENT_SCOPE)
endfunction()

rustline_bake_sound(RUSTLINE_SOUND_FILES)
