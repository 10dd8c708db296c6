set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers
                    -fno-semantic-interposition)
add_link_options(LINKER:--as-needed)

if(OUTLAND_WERROR)
    add_compile_options(-Werror)
endif()

if(OUTLAND_SANITIZE)
    add_compile_options(-fsanitize=${OUTLAND_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${OUTLAND_SANITIZE})
endif()

if(OUTLAND_FUZZ)
    # Named by its content, so that a change to the list changes the flags and everything is built again.
    set(uncovered ${PROJECT_SOURCE_DIR}/tests/fuzz/uncovered.txt)
    file(SHA1 ${uncovered} uncoveredHash)
    configure_file(${uncovered} ${PROJECT_BINARY_DIR}/uncovered-${uncoveredHash}.txt COPYONLY)
    add_compile_options(-fsanitize=fuzzer-no-link
                        -fsanitize-coverage-ignorelist=${PROJECT_BINARY_DIR}/uncovered-${uncoveredHash}.txt)
    add_link_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # Relative paths let every checkout share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()
