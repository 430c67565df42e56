# The disc library is imported by name, through an import library made from the list of its functions.
set(zorv2_functions "${PROJECT_SOURCE_DIR}/discaccess/zorv2.def")
set(zorv2_imports "${PROJECT_BINARY_DIR}/libzorv2_imports.a")
add_custom_command(OUTPUT "${zorv2_imports}"
    COMMAND "${CMAKE_DLLTOOL}" --input-def "${zorv2_functions}" --output-lib "${zorv2_imports}"
    DEPENDS "${zorv2_functions}" VERBATIM)

# Its wrapper.
add_library(zorvpp STATIC "${zorv2_imports}")
target_source_folders(zorvpp discaccess)
target_link_libraries(zorvpp PUBLIC orlo "${zorv2_imports}")
