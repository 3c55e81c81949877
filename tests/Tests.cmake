include(GoogleTest)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

# Test code gains nothing from the optimiser, and compiles several times faster without it.
add_compile_options(-O0 $<$<PLATFORM_ID:Windows>:-Wa,-mbig-obj>)

# A test names only those fields of a record that matter to it.
add_compile_options(-Wno-missing-field-initializers)

# GoogleTest is built from source, so that every preset gets it with its own compiler and options.
set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "The GoogleTest sources")
set(INSTALL_GTEST OFF)
add_subdirectory(${GOOGLETEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL SYSTEM)

dodezo_sources(sources support)
add_library(test_support STATIC ${sources})
target_include_directories(test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(test_support PUBLIC printhost_core GTest::gmock)

# dodezo_add_tests(<layer> [OPENS_WINDOWS] [<dependency>...])
#
# The program <layer>_tests, from the folder that mirrors the layer. Tests that open real windows run one at a time,
# or they would take the keyboard focus from each other.
function(dodezo_add_tests layer)
    cmake_parse_arguments(PARSE_ARGV 1 arg OPENS_WINDOWS "" "")
    if(WIN32 AND arg_OPENS_WINDOWS)
        set(properties PROPERTIES RESOURCE_LOCK desktop)
    endif()
    dodezo_sources(sources ${layer})
    add_executable(${layer}_tests ${sources})
    target_link_libraries(${layer}_tests PRIVATE dodezo::${layer} test_support GTest::gmock_main
                          ${arg_UNPARSED_ARGUMENTS})
    gtest_discover_tests(${layer}_tests TEST_PREFIX ${layer}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES ${properties})
endfunction()

# dodezo_add_test_library(<target> <file name> <source>...)
#
# A stand-in for a library that the module loads at run time, from sources in libraries/. It lies beside the test
# programs, has the same file name on both systems, and exports its extern "C" functions.
function(dodezo_add_test_library target file_name)
    add_library(${target} MODULE ${ARGN})
    target_link_libraries(${target} PRIVATE dodezo::host)
    set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${file_name} SUFFIX ""
                          CXX_VISIBILITY_PRESET default)
endfunction()

# dodezo_add_locale(<target> <name> <character set>)
#
# Generates one of the C library's locales for a test program, which finds it in LOCALE_FOLDER.
function(dodezo_add_locale target name charset)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/locales)
    add_custom_command(OUTPUT ${folder}/${name}/LC_NUMERIC
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND localedef --inputfile ${name} --charmap ${charset} ${folder}/${name})
    target_sources(${target} PRIVATE ${folder}/${name}/LC_NUMERIC)
    target_compile_definitions(${target} PRIVATE LOCALE_FOLDER="${folder}")
endfunction()

# dodezo_add_system_tests(<folder>)
#
# One test for each test_*.py of the folder, and of its win32/ or posix/. They drive printhost, through Wine if it is
# the Windows build.
function(dodezo_add_system_tests folder)
    file(GLOB scripts CONFIGURE_DEPENDS ${folder}/test_*.py ${folder}/${DODEZO_SYSTEM}/test_*.py)
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
    foreach(script IN LISTS scripts)
        cmake_path(GET script STEM module)
        string(REPLACE test_ ${folder}. name ${module})
        add_test(NAME ${name} COMMAND ${Python3_EXECUTABLE} -B -m unittest ${script}
                 WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
        set_property(TEST ${name} PROPERTY ENVIRONMENT PRINTHOST=$<TARGET_FILE:printhost>
                     EMULATOR=${emulator})
    endforeach()
endfunction()
