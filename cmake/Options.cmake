option(DODEZO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(DODEZO_FUZZ "Build the programs of fuzz/ with libFuzzer (needs clang)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The layers end up in a shared library that shows nothing but its four exports.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# The host's records are runs of bytes that both sides read under several types.
add_compile_options(-fno-strict-aliasing)

# Floating-point results are written into documents, so they must not depend on the processor's fused operations.
add_compile_options(-ffp-contract=off)

if(WIN32)
    set(DODEZO_SYSTEM win32)
    add_link_options(-static)
else()
    set(DODEZO_SYSTEM posix)
endif()

if(DODEZO_SANITIZE)
    set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1 -D_GLIBCXX_ASSERTIONS")
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(DODEZO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# What every target of our own is compiled with.
add_library(dodezo_options INTERFACE)
target_compile_options(dodezo_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Werror)
target_include_directories(dodezo_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
