# Sets `result` to the C++ files that lie directly in the current folder.
function(outland_sources result)
    file(GLOB sources CONFIGURE_DEPENDS *.h *.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# outland_add_layer(<name> [PUBLIC <libraries>...] [PRIVATE <libraries>...])
#
# Makes the current folder the static library outland::<name>. A layer links only the layers beneath it.
function(outland_add_layer name)
    outland_sources(sources)
    add_library(outland_${name} STATIC ${sources})
    add_library(outland::${name} ALIAS outland_${name})
    set_target_properties(outland_${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    # moc runs again when a CMake file changes, but not when a header merely joins the folder.
    file(CONFIGURE OUTPUT sources.cmake CONTENT "# ${sources}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/sources.cmake)
    target_include_directories(outland_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(outland_${name} ${ARGN})
endfunction()

# How many cores a window test counts as, and lets its software renderer use.
set(kWindowTestCores 3)

# outland_add_tests(<folder> LIBRARIES <libraries>... [LABEL <label>])
#
# Makes tests/<folder> one test program. It links nothing above the layer it tests, so a call upward fails to link.
function(outland_add_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" LABEL LIBRARIES)
    if(NOT arg_LABEL)
        set(arg_LABEL windowless)
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
    add_executable(${folder}-tests ${sources})
    set_target_properties(${folder}-tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(${folder}-tests PRIVATE ${arg_LIBRARIES} GTest::gmock)
    # The thread sanitizer makes the game many times slower: a whole room filling a large map takes 10 s in the
    # release build and 8 minutes under it on a busy machine.
    set(timeout 300)
    if(OUTLAND_SANITIZE MATCHES "thread")
        set(timeout 1500)
    endif()
    set(properties LABELS ${arg_LABEL} TIMEOUT ${timeout})
    if(arg_LABEL STREQUAL window)
        # Software rendering starts a thread a core for each window. Counting a window test as a few cores, and
        # giving its renderer as many, keeps parallel windows from starving each other's animations.
        list(APPEND properties PROCESSORS ${kWindowTestCores} ENVIRONMENT LP_NUM_THREADS=${kWindowTestCores})
    endif()
    gtest_discover_tests(${folder}-tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES ${properties})
    if(arg_LABEL STREQUAL windowless)
        target_link_libraries(${folder}-tests PRIVATE outland_test_main)
        add_dependencies(windowless-tests ${folder}-tests)
    endif()
endfunction()

# outland_add_tool(<program> <name> <libraries>...)
#
# Makes the current folder a program: its main.cpp, and the rest as the library outland::<name>, which tests can link.
function(outland_add_tool program name)
    outland_sources(sources)
    list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
    add_library(outland_${name} STATIC ${sources})
    add_library(outland::${name} ALIAS outland_${name})
    target_include_directories(outland_${name} PUBLIC ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(outland_${name} PUBLIC ${ARGN})
    add_executable(${program} main.cpp)
    target_link_libraries(${program} PRIVATE outland_${name})
endfunction()
