# Helpers shared by every directory's CMakeLists.

# add_node_module(<target> SOURCES ... [LIBS ...]): lib<target>.so in build/lib, loadable by Node.
function(add_node_module target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${target} SHARED ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE platform common_napi ${ARG_LIBS})
    set_target_properties(${target} PROPERTIES BUILD_RPATH "$ORIGIN")
endfunction()

# add_unit_test(<target> SOURCES ... [LIBS ...]): a GoogleTest program registered with CTest.
# libplatform leaves its Node-API references to the node binary; C++ tests never call those functions.
function(add_unit_test target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE GTest::gtest_main GTest::gmock ${ARG_LIBS})
    target_link_options(${target} PRIVATE -Wl,--allow-shlib-undefined)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ENVIRONMENT "DEVICE_ROOT=${CMAKE_SOURCE_DIR}/device")
endfunction()
