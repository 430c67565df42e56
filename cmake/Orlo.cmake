# The base library. Its layers share one archive, because the lower ones declare what the platform layer defines.
add_library(orlo STATIC)
target_source_folders(orlo core data)
target_link_libraries(orlo PUBLIC project_options PRIVATE tinyxml)

if(WIN32)
    target_source_folders(orlo windows)
    target_link_libraries(orlo PUBLIC comctl32 iphlpapi shlwapi version)
else()
    target_source_folders(orlo tests/native)
endif()
