# dodezo_add_resources(<target> <folder>)
#
# The texts and dialog templates of a folder, as an object library. They end up in whatever links it directly.
function(dodezo_add_resources target folder)
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    file(GLOB inputs CONFIGURE_DEPENDS ${folder}/*.py ${folder}/ResourceIds.h ${folder}/texts/*.txt)
    if(WIN32)
        set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}/Resources.rc)
    else()
        set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}/Resources.cpp)
    endif()
    add_custom_command(OUTPUT ${output} COMMAND Python3::Interpreter -B ${folder}/compile_resources.py ${output}
                       DEPENDS ${inputs} COMMENT "Compiling the texts and dialog templates" VERBATIM)
    add_library(${target} OBJECT ${output})

    # A compiler cache does not look into the files that the assembler includes.
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
endfunction()

if(WIN32)
    enable_language(RC)
endif()
