# Installs a folder that is ready to copy to Windows, by default build/install.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set(CMAKE_INSTALL_PREFIX "${PROJECT_SOURCE_DIR}/build/install" CACHE PATH "Where to install" FORCE)
endif()

# The plug-in and its runtime, without their symbols.
install(PROGRAMS $<TARGET_FILE:lumo2_zorv> ${RUNTIME_DLLS} DESTINATION bin)
install(CODE "set(strip \"${CMAKE_STRIP}\")")
install(CODE [[
    list(TRANSFORM CMAKE_INSTALL_MANIFEST_FILES PREPEND "$ENV{DESTDIR}" OUTPUT_VARIABLE libraries)
    execute_process(COMMAND "${strip}" ${libraries} COMMAND_ERROR_IS_FATAL ANY)
]])

# What a host is built from: the framework's interfaces and its own copy of the base library.
install(TARGETS lumo2_common orlo tinyxml ARCHIVE DESTINATION lib)
install(DIRECTORY core data windows DESTINATION include FILES_MATCHING PATTERN "*.h")
install(DIRECTORY lumo2_plugins/common DESTINATION include/lumo2_plugins FILES_MATCHING PATTERN "*.h")
install(FILES lumo2_plugins/audio/IAudioChunk.h lumo2_plugins/audio/PcmFormat.h DESTINATION include/lumo2_plugins/audio)

# The notices of what is linked in.
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION notices RENAME gcc-runtime.txt)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION notices RENAME mingw-w64.txt)
install(FILES "${TINYXML_DIR}/debian/copyright" DESTINATION notices RENAME tinyxml.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION notices RENAME GPL-3.txt)
