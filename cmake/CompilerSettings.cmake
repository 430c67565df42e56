set(ORLO_SANITIZERS "" CACHE STRING "Sanitizers of a Linux build, as -fsanitize takes them")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_SHARED_LIBRARY_PREFIX_CXX "")

if(ORLO_SANITIZERS)
    add_compile_options(-Og -g1 -fsanitize=${ORLO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ORLO_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
else()
    add_compile_options(-O2)
endif()

# The product's processor: without these, 32-bit code computes on the x87 and has no vectors. A 32-bit caller aligns
# the stack to 4 bytes only, and SSE2 wants 16.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    add_compile_options(-msse2 -mfpmath=sse -mstackrealign)
endif()

if(WIN32)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00)

    # Exceptions cross from a DLL to its host only when both use the same shared runtime.
    foreach(name libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${name}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        list(APPEND RUNTIME_DLLS "${path}")
    endforeach()
    file(COPY ${RUNTIME_DLLS} DESTINATION "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}" FOLLOW_SYMLINK_CHAIN)
else()
    add_compile_options(-fshort-wchar)
endif()

# What all of our own code links to, and third-party code does not.
add_library(project_options INTERFACE)
target_include_directories(project_options INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_options(project_options INTERFACE
    "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wpedantic;-Wshadow;-Wsuggest-override;-Werror>")
# IVariant::toString hides IBase::toString on purpose.
target_compile_options(project_options INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:-Wno-overloaded-virtual>")
