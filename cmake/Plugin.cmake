# Chunks and conversion: portable. Its loops over samples are written for the vectoriser, which -O2 holds back.
add_library(lumo2_audio STATIC)
target_source_folders(lumo2_audio lumo2_plugins/audio)
target_link_libraries(lumo2_audio PUBLIC orlo)
if(NOT ORLO_SANITIZERS)
    target_compile_options(lumo2_audio PRIVATE -O3)
endif()

if(WIN32)
    # What a host and its plug-ins both link.
    add_library(lumo2_common STATIC)
    target_source_folders(lumo2_common lumo2_plugins/common)
    target_link_libraries(lumo2_common PUBLIC orlo)

    # The product.
    add_library(lumo2_zorv SHARED)
    target_source_folders(lumo2_zorv lumo2_plugins/zorv)
    target_link_libraries(lumo2_zorv PRIVATE lumo2_audio lumo2_common zorvpp)
endif()
