# Lets a target, and whatever links to it, include "LAYER/...". Each layer is reached through a link in a folder of its
# own, and the repository's root is on no include path, so an include that points the wrong way does not build.
function(rustline_expose_layer target layer)
    set(folder ${CMAKE_BINARY_DIR}/layers/${layer})
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${folder}/${layer} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${folder})
endfunction()

# Sets `variable` to the .cpp files under the given folders.
function(rustline_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()
