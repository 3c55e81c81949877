if(WIN32)
    set(ZLIB_USE_STATIC_LIBS ON)
else()
    find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
endif()
find_package(ZLIB REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# dodezo_add_header_library(<target> <folder>)
#
# A header-only library that is installed for the build machine. It is reached through a private link, because
# putting /usr/include itself on the search path would hand the cross compiler the wrong C library.
function(dodezo_add_header_library target folder)
    find_path(${target}_INCLUDE_DIR ${folder} REQUIRED NO_CMAKE_FIND_ROOT_PATH PATHS /usr/include /usr/local/include)
    set(links ${PROJECT_BINARY_DIR}/include)
    file(MAKE_DIRECTORY ${links})
    file(CREATE_LINK ${${target}_INCLUDE_DIR}/${folder} ${links}/${folder} SYMBOLIC)
    add_library(${target} INTERFACE)
    target_include_directories(${target} SYSTEM INTERFACE ${links})
endfunction()
