# dodezo_sources(<variable> <folder>)
#
# The sources below a folder, less those in the win32/ or posix/ folders of the other system.
function(dodezo_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "(^|/)posix/")
    else()
        list(FILTER sources EXCLUDE REGEX "(^|/)win32/")
    endif()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# dodezo_add_layer(<folder> [<dependency>...])
#
# One folder as the static library dodezo::<folder>.
function(dodezo_add_layer folder)
    dodezo_sources(sources ${folder})
    add_library(dodezo_${folder} STATIC ${sources})
    add_library(dodezo::${folder} ALIAS dodezo_${folder})
    target_link_libraries(dodezo_${folder} PUBLIC dodezo_options ${ARGN})
endfunction()
