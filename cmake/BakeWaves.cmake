# Sets RUSTLINE_WAVE_FILES to the twenty wave files, and RUSTLINE_WAVES_CHECKED to a stamp that says they are sound.
add_executable(check-waves tools/bake/waves/main.cpp source/level/WaveFile.cpp)
rustline_expose_layer(check-waves source)
target_link_libraries(check-waves PRIVATE engine)

foreach(level RANGE 1 20)
    list(APPEND RUSTLINE_WAVE_FILES ${PROJECT_SOURCE_DIR}/assets/waves/wawe_level_${level}_xml.xml)
endforeach()

set(RUSTLINE_WAVES_CHECKED ${RUSTLINE_ASSET_DIR}/waves.checked)
add_custom_command(
    OUTPUT ${RUSTLINE_WAVES_CHECKED}
    COMMAND check-waves ${RUSTLINE_WAVE_FILES}
    COMMAND ${CMAKE_COMMAND} -E touch ${RUSTLINE_WAVES_CHECKED}
    DEPENDS check-waves ${RUSTLINE_WAVE_FILES}
    COMMENT "Checking the waves"
    VERBATIM)
