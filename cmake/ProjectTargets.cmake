# Helpers shared by every directory's CMakeLists.

# add_node_module(<target> SOURCES ... [LIBS ...]): lib<target>.so in build/lib, loadable by Node.
function(add_node_module target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${target} SHARED ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE platform common_napi ${ARG_LIBS})
    set_target_properties(${target} PROPERTIES BUILD_RPATH "$ORIGIN")
endfunction()

# add_unit_test(<target> SOURCES ... [LIBS ...] [ENV NAME=value ...]): a GoogleTest program registered
# with CTest, its tests run with DEVICE_ROOT and the given variables.
# libplatform leaves its Node-API references to the node binary; C++ tests never call those functions.
function(add_unit_test target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE GTest::gtest_main GTest::gmock ${ARG_LIBS})
    target_link_options(${target} PRIVATE -Wl,--allow-shlib-undefined)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ENVIRONMENT "DEVICE_ROOT=${CMAKE_SOURCE_DIR}/device")
    if(ARG_ENV)
        # gtest_discover_tests splits list-valued properties, so a script run after its own adds the
        # variables to every test it found.
        set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake")
        file(WRITE "${script}"
             "foreach(test IN LISTS ${target}_TESTS)\n"
             "  set_tests_properties(\"\${test}\" PROPERTIES ENVIRONMENT \"${ARG_ENV}\")\n"
             "endforeach()\n")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
    endif()
endfunction()
