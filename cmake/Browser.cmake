# Settings for a build with Emscripten.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The header-only libraries are reached through a folder of their own: the rest of the system's headers would clash
# with Emscripten's.
set(headers ${CMAKE_BINARY_DIR}/libraries)
file(MAKE_DIRECTORY ${headers})
foreach(library nlohmann qoi.h rapidxml stb)
    file(CREATE_LINK /usr/include/${library} ${headers}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${headers})

# Debian's Emscripten does not find its own Node modules.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
