# TinyXML, for the XML value store. Debian packages no Windows build of it, so its sources are compiled here.
execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/fetch-tinyxml" COMMAND_ERROR_IS_FATAL ANY)
set(TINYXML_DIR "${PROJECT_SOURCE_DIR}/build/tinyxml")

add_library(tinyxml STATIC
    "${TINYXML_DIR}/tinyxml.cpp" "${TINYXML_DIR}/tinyxmlerror.cpp" "${TINYXML_DIR}/tinyxmlparser.cpp")
target_include_directories(tinyxml SYSTEM PUBLIC "${TINYXML_DIR}")
# Malformed input can reach its assertions. Without them it reports an error instead.
target_compile_definitions(tinyxml PRIVATE NDEBUG)
